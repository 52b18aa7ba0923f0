// The client game configuration's files as the configuration's own tests write them: the
// intro window reads its cutscene and always-play flag from them.
#include "../core/ClientGameConfigTestKit.cpp"
