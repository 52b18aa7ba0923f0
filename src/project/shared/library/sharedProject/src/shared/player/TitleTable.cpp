#include "shared/player/TitleTable.h"

namespace TitleTableNamespace
{
	TitleTable::Implementation const * ms_implementation = nullptr;
}

TitleTable::Implementation::~Implementation() = default;

void TitleTable::install(Implementation const * const implementation)
{
	TitleTableNamespace::ms_implementation = implementation;
}

CrcString TitleTable::getTitleName(uint32 const titleId)
{
	return TitleTableNamespace::ms_implementation ? TitleTableNamespace::ms_implementation->getTitleName(titleId) : CrcString();
}

std::string TitleTable::getTitle(CrcString const & titleName)
{
	return TitleTableNamespace::ms_implementation ? TitleTableNamespace::ms_implementation->getTitle(titleName) : std::string();
}
