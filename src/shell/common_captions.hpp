#pragma once
// Button captions that several menus share, by language code: one table each,
// so a wording fixed here is fixed in every menu that shows it.

#include "shell/localized.hpp"

namespace shell::common_captions {

inline constexpr Localized kTutorial{"Tutorial", "チュートリアル", "Tutorial", "教程", "튜토리얼"};
inline constexpr Localized kStart{"Start", "スタート", "Mulai", "开始", "시작"};
inline constexpr Localized kBack{"Back", "もどる", "Kembali", "返回", "돌아가기"};
inline constexpr Localized kPlayAgain{"Play again", "もう一度", "Main lagi", "再来一局", "다시 하기"};
inline constexpr Localized kMenu{"Menu", "メニュー", "Menu", "菜单", "메뉴"};
inline constexpr Localized kHome{"Home", "ホーム", "Beranda", "主菜单", "홈"};
inline constexpr Localized kOk{"OK", "OK", "OK", "确定", "확인"};

}  // namespace shell::common_captions
