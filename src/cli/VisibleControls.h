#pragma once
// Names come from word files, and a word file can hold any byte: printed raw to a terminal, a
// name could move the cursor, retitle the window or worse. On a terminal the control characters
// of printed text are written as visible escapes instead, as ls does with file names.

#include <string>
#include <string_view>

// `text` onto the end of `out`, each C0 control character but the tab, and DEL, as an escape
// (\r, \x1B, …). Works byte by byte on UTF-8 and on CP932 alike: neither has a control byte
// inside a longer character, and CP932 decodes to no C1 control.
void AppendWithVisibleControls(std::string_view text, std::string& out);

// UTF-8 `text` with its control characters escaped the same way, and the C1 controls
// (U+0080-U+009F) too, as \u009B: a terminal takes U+009B for ESC [ and U+009D for ESC ].
// Messages on stderr name files and repeat what was typed, and a control character in a message
// is never wanted, terminal or not. Printed results need no such care: they are decoded from
// CP932, which has no C1 control.
std::string WithVisibleControls(std::string_view text);
