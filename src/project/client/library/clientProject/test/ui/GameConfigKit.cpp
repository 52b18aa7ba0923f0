// The client game configuration's files as the configuration's own tests write them: the
// session model reads its names and values from them.
#include "../core/ClientGameConfigTestKit.cpp"
