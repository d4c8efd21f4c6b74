// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QObject>

#include "search/search_start.h"

namespace glyphora {

// The search service's plugin: the one object that Qt's loader makes of it.
class SearchPlugin : public QObject, public SearchFrontEnd {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLYPHORA_SEARCH_IID)
    Q_INTERFACES(glyphora::SearchFrontEnd)

  public:
    int serve(const CodePage& page, char16_t decimalSeparator) override {
        return SearchMain(page, decimalSeparator);
    }
};

}  // namespace glyphora

#include "search_plugin.moc"
