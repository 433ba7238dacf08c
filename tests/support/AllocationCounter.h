// Counts the heap allocations of the program (a replaced global operator new),
// for checks that a loop allocates nothing. Sanitizer builds keep their own
// allocator: there the count stays 0 and allocationCountingWorks() is false.
#pragma once

long allocationCount();
bool allocationCountingWorks();
