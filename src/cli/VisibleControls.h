#pragma once
// Names come from word files, and a word file can hold any byte: printed raw to a terminal, a
// name could move the cursor, retitle the window or worse. On a terminal the control characters
// of printed text are written as visible escapes instead, as ls does with file names.

#include <string>
#include <string_view>

// `text` onto the end of `out`, each C0 control character but the tab, and DEL, as an escape
// (\r, \x1B, …).
// With `utf8`, the C1 controls U+0080–U+009F (which terminals obey as well) become \u0080 … too;
// without it the text is CP932, whose second bytes never fall on a control character.
void AppendWithVisibleControls(std::string_view text, bool utf8, std::string& out);
