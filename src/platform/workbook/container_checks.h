#pragma once

// The two kinds of damage against which libgsf does not guard. Each throws an Error.

#include "platform/workbook/bytes.h"

namespace workbook {

// libgsf reads a compound file's directory by recursion, so that a long one overflows the stack.
void check_directory_length(ByteView compound_file);

// libgsf neither checks nor tells the checksum of a zip entry, and one wrong bit can turn a score into another.
void check_entry_checksum(ByteView archive, ByteView content);

} // namespace workbook
