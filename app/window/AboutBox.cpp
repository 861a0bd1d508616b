/*
 * Gathers the About box's four texts: the caption from the string table, the caller's version
 * text, a fixed notice and the PNG library's notice.
 */
#include "app/window/AboutBox.h"

#include "core/StringTable.h"
#include "render/PngWriter.h"

namespace Brisol {

namespace {

constexpr unsigned kAboutCaption = 111;

}  // namespace

AboutBoxText MakeAboutBoxText(const std::string& versionText)
{
    AboutBoxText text;
    text.caption = LoadResString(kAboutCaption);
    text.version = versionText;
    text.notice = "Copyright (C) Orvaleth. Chromaticity diagrams and their colorimetric data.";
    text.libraryNotice = PngLibraryNotice();
    return text;
}

}  // namespace Brisol
