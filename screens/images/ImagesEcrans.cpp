// A static library needs one unit of its own: the pictures themselves are
// compiled in from the resources listed in CMakeLists.txt, and reach every
// program that links this library.
