/*
 * Asks fontconfig for a font file, trying the named CJK families before a general Japanese
 * sans-serif. Fontconfig answers with the closest font it has, not necessarily the one named, so
 * each CJK candidate must prove its languages first. The last resort, plain sans-serif, is taken
 * without that check.
 */
#include "platform/render/font_file.hpp"

#include <fontconfig/fontconfig.h>

#include "platform/core/log.hpp"

namespace platform {
namespace {

std::optional<FontFile> match(const char* pattern_text, bool need_cjk) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text));
  if (!pattern) return std::nullopt;
  // FcFontMatch needs a pattern already completed by the configuration and the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) return std::nullopt;
  std::optional<FontFile> out;
  FcChar8* file = nullptr;
  int index = 0;
  FcLangSet* langs = nullptr;
  bool covers = !need_cjk;
  if (need_cjk && FcPatternGetLangSet(found, FC_LANG, 0, &langs) == FcResultMatch) {
    covers = true;
    // All three languages are required; a font that differs only in territory still counts.
    for (const char* lang : {"ja", "ko", "zh-cn"})
      covers = covers && FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) != FcLangDifferentLang;
  }
  if (covers && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(found, FC_INDEX, 0, &index);
    // The file string belongs to found, so it is copied into the FontFile before found is
    // destroyed.
    out = FontFile{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(found);
  return out;
}

}  // namespace

std::optional<FontFile> find_cjk_font() {
  if (!FcInit()) {
    log_error("text: fontconfig does not start");
    return std::nullopt;
  }
  for (const char* name : {"Noto Sans CJK JP", "Noto Sans CJK SC", "sans-serif:lang=ja"})
    if (auto f = match(name, true)) return f;
  log_error("text: no font covers Japanese, Chinese and Korean (install fonts-noto-cjk); using the default font");
  auto fallback = match("sans-serif", false);
  if (!fallback) log_error("text: no font found at all; texts stay blank");
  return fallback;
}

}  // namespace platform
