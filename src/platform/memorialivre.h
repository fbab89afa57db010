#pragma once
// The heap the program no longer uses, given back to the system. A long request's packing, a
// long route plotted and freed, a big file read and refused, a web view's buffers leave many
// megabytes of free blocks inside the heap, which the allocator keeps for later (once it has
// freed a block that big, glibc takes blocks up to that size from its heap and no longer maps
// them apart): the process's resident memory then steps up at such work and stays there. After
// one, the free pages are handed back, off the GUI thread.
namespace memoriaLivre {

// Hands the free pages of every heap back to the system on a thread of its own; one at a time,
// a call while one runs is that one.
void devolver();

// Whether a handing back is under way (tests wait for its end), and how many were started.
bool devolvendo();
int vezes();

}  // namespace memoriaLivre
