#include "shared/cutscene/Cutscene.h"

Cutscene::~Cutscene() = default;

bool Cutscene::isAudioOnly() const
{
	return false;
}
