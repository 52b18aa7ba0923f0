#include "shared/cutscene/Cutscene.h"

Cutscene::~Cutscene() = default;
