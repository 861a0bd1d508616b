/*
 * Fixed unsigned ids for the commands that code names directly. Being constexpr, they can serve as
 * case labels, and all twenty-seven values differ, so no two labels collide. The listing follows
 * no numeric order: 57xxx and 32xxx values are interleaved.
 */
#pragma once
// Ids of the menu and toolbar commands that code refers to by name.
namespace Brisol::Command {

inline constexpr unsigned kNew = 57600;
inline constexpr unsigned kOpen = 57601;
inline constexpr unsigned kSave = 57603;
inline constexpr unsigned kSaveAs = 57604;
inline constexpr unsigned kImport = 32808;
// kCopy (57634) is one below kCut (57635) even though it is listed after it, so code must compare
// ids by name and never rely on their order.
inline constexpr unsigned kCut = 57635;
inline constexpr unsigned kCopy = 57634;
inline constexpr unsigned kPaste = 57637;
inline constexpr unsigned kDelete = 32810;
inline constexpr unsigned kImportIccProfile = 32847;
inline constexpr unsigned kUndo = 57643;
inline constexpr unsigned kRedo = 57644;
inline constexpr unsigned kAbout = 57664;
inline constexpr unsigned kGraphRedraw = 32800;
inline constexpr unsigned kMakeBitmapImage = 32802;
inline constexpr unsigned kMakeDataSummary = 32804;
inline constexpr unsigned kItemSummary = 32830;
inline constexpr unsigned kGetItemForm = 32854;
inline constexpr unsigned kOptionSummary = 32868;
inline constexpr unsigned kEditGraphColor = 32789;
inline constexpr unsigned kEditGraphStyle = 32790;
inline constexpr unsigned kLegendFormat = 32825;
inline constexpr unsigned kStandardLuminance = 32852;
inline constexpr unsigned kVisibleAreaColor = 32813;
inline constexpr unsigned kAddGraphArea = 32796;
inline constexpr unsigned kRenderingColorSpace = 32874;
inline constexpr unsigned kPlaceholder = 32856;

}  // namespace Brisol::Command
