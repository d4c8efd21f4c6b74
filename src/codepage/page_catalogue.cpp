// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/page_catalogue.h"

#include <algorithm>
#include <array>

#include "codepage/locale_code_page.h"
#include "codepage/translatable.h"

namespace glyphora {
namespace {

// The families, each with its caption for lupdate.
constexpr PageFamily kWindows{GLYPHORA_TRANSLATE_NOOP("CodePages", "Windows")};
constexpr PageFamily kIso8859{GLYPHORA_TRANSLATE_NOOP("CodePages", "ISO 8859")};
constexpr PageFamily kDos{GLYPHORA_TRANSLATE_NOOP("CodePages", "DOS and IBM PC")};
constexpr PageFamily kCyrillic{GLYPHORA_TRANSLATE_NOOP("CodePages", "KOI8 and other Cyrillic")};
constexpr PageFamily kMac{GLYPHORA_TRANSLATE_NOOP("CodePages", "Mac")};
constexpr PageFamily kAix{GLYPHORA_TRANSLATE_NOOP("CodePages", "IBM AIX")};
constexpr PageFamily kOther{GLYPHORA_TRANSLATE_NOOP("CodePages", "Other")};
constexpr std::array<const PageFamily*, 7> kFamilies{&kWindows, &kIso8859, &kDos,  &kCyrillic,
                                                     &kMac,     &kAix,     &kOther};

// The canonical name of every page that glibc may convert and the program accepts,
// besides the pages that locales choose, which are the Windows family: one name per distinct
// page, the name most people know it by, with the family users look for it in. Any other
// name that iconv gives the same page is an alias of it, found by comparing the pages' bytes,
// so no list of aliases is kept here.
constexpr auto kOtherPages = std::to_array<CataloguedPage>({
    {"ISO-8859-1", &kIso8859},
    {"ISO-8859-2", &kIso8859},
    {"ISO-8859-3", &kIso8859},
    {"ISO-8859-4", &kIso8859},
    {"ISO-8859-5", &kIso8859},
    {"ISO-8859-6", &kIso8859},
    {"ISO-8859-7", &kIso8859},
    {"ISO-8859-8", &kIso8859},
    {"ISO-8859-9", &kIso8859},
    {"ISO-8859-9E", &kIso8859},
    {"ISO-8859-10", &kIso8859},
    {"ISO-8859-11", &kIso8859},
    {"ISO-8859-13", &kIso8859},
    {"ISO-8859-14", &kIso8859},
    {"ISO-8859-15", &kIso8859},
    {"ISO-8859-16", &kIso8859},
    {"TIS-620", &kOther},
    {"US-ASCII", &kOther},
    {"CP437", &kDos},
    {"CP737", &kDos},
    {"CP770", &kDos},
    {"CP771", &kDos},
    {"CP772", &kDos},
    {"CP773", &kDos},
    {"CP774", &kDos},
    {"CP775", &kDos},
    {"CP850", &kDos},
    {"CP851", &kDos},
    {"CP852", &kDos},
    {"CP855", &kDos},
    {"CP857", &kDos},
    {"CP858", &kDos},
    {"CP860", &kDos},
    {"CP861", &kDos},
    {"CP862", &kDos},
    {"CP863", &kDos},
    {"CP865", &kDos},
    {"CP866", &kDos},
    {"CP866NAV", &kDos},
    {"CP868", &kDos},
    {"CP869", &kDos},
    {"CP1004", &kDos},
    {"CP1125", &kDos},
    {"MIK", &kDos},
    {"CWI", &kDos},
    {"KOI8-R", &kCyrillic},
    {"KOI8-U", &kCyrillic},
    {"KOI8-RU", &kCyrillic},
    {"KOI8-T", &kCyrillic},
    {"KOI8", &kCyrillic},
    {"PT154", &kCyrillic},
    {"RK1048", &kCyrillic},
    {"ECMA-CYRILLIC", &kCyrillic},
    {"GOST_19768-74", &kCyrillic},
    {"MACINTOSH", &kMac},
    {"MAC-CENTRALEUROPE", &kMac},
    {"MAC-CYRILLIC", &kMac},
    {"CP10007", &kMac},
    {"MAC-IS", &kMac},
    {"MAC-SAMI", &kMac},
    {"CP901", &kAix},
    {"CP902", &kAix},
    {"CP904", &kAix},
    {"CP922", &kAix},
    {"CP1008", &kAix},
    {"CP1046", &kAix},
    {"CP1124", &kAix},
    {"CP1129", &kAix},
    {"CP1133", &kAix},
    {"CP1162", &kAix},
    {"CP1163", &kAix},
    {"CP4909", &kAix},
    {"CP5347", &kAix},
    {"ARMSCII-8", &kOther},
    {"GEORGIAN-ACADEMY", &kOther},
    {"GEORGIAN-PS", &kOther},
    {"ISIRI-3342", &kOther},
    {"HP-ROMAN8", &kOther},
    {"HP-ROMAN9", &kOther},
    {"HP-TURKISH8", &kOther},
    {"HP-GREEK8", &kOther},
    {"DEC-MCS", &kOther},
    {"IEC_P27-1", &kOther},
    {"ISO_10367-BOX", &kOther},
    {"ISO-IR-197", &kOther},
    {"ISO-IR-209", &kOther},
    {"WIN-SAMI-2", &kOther},
});

}  // namespace

const std::vector<CataloguedPage>& CataloguedPages() {
    static const std::vector<CataloguedPage> catalogue = [] {
        std::vector<CataloguedPage> all;
        for (const std::string_view name : LocaleCodePages()) {
            all.push_back({name, &kWindows});
        }
        all.insert(all.end(), kOtherPages.begin(), kOtherPages.end());
        return all;
    }();
    return catalogue;
}

std::span<const PageFamily* const> PageFamilies() {
    return kFamilies;
}

const PageFamily& CodePageFamily(std::string_view name) {
    const std::vector<CataloguedPage>& catalogue = CataloguedPages();
    const auto listed = std::find_if(catalogue.begin(), catalogue.end(),
                                     [&](const CataloguedPage& page) { return page.name == name; });
    return listed != catalogue.end() ? *listed->family : kOther;
}

}  // namespace glyphora
