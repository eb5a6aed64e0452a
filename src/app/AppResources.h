// The program's artwork, embedded as resources (AppResources.rc.in).
#pragma once

// The program's icon: the window's, the task bar's and the .exe file's.
inline constexpr int kProgramIconResource = 129;

inline constexpr wchar_t kSkinPicture[] = L"TC_SKIN_BACKGROUND";
inline constexpr wchar_t kHelpIconPicture[] = L"APP_HELP_ICON";
inline constexpr wchar_t kGradientPicture[] = L"APP_GRADIENT";
inline constexpr wchar_t kMenuPastePicture[] = L"APP_MENU_PASTE";
inline constexpr wchar_t kMenuOptimisePicture[] = L"APP_MENU_OPTIMISE";
inline constexpr wchar_t kMenuWeightPicture[] = L"APP_MENU_WEIGHT";
inline constexpr wchar_t kMenuAddPicture[] = L"APP_MENU_ADD";
inline constexpr wchar_t kMenuCopyAllPicture[] = L"APP_MENU_COPY_ALL";
inline constexpr wchar_t kMenuEqualWeightsPicture[] = L"APP_MENU_EQUAL_WEIGHTS";
inline constexpr wchar_t kMenuDeletePicture[] = L"APP_MENU_DELETE";
inline constexpr wchar_t kMenuClearPicture[] = L"APP_MENU_CLEAR";
inline constexpr wchar_t kMenuPinPicture[] = L"APP_MENU_PIN";
inline constexpr wchar_t kMenuUnpinPicture[] = L"APP_MENU_UNPIN";
inline constexpr wchar_t kMenuChatPicture[] = L"APP_MENU_CHAT";
inline constexpr wchar_t kMenuShopPicture[] = L"APP_MENU_SHOP";
inline constexpr wchar_t kMenuHomePicture[] = L"APP_MENU_HOME";
