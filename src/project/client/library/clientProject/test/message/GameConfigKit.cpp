// The client game configuration's files as the configuration's own tests write them: the
// handlers read their texts from them.
#include "../core/ClientGameConfigTestKit.cpp"
