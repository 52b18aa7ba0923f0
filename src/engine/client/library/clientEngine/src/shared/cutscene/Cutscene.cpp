#include "shared/cutscene/Cutscene.h"

Cutscene::~Cutscene() = default;

bool Cutscene::isAudioOnly() const
{
	return false;
}

bool Cutscene::getCameraFlag(int) const
{
	return false;
}
