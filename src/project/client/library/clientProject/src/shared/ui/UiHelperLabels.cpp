#include "shared/ui/UiHelperLabels.h"

#include "shared/core/GameSettings.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/core/StringUtilities.h"

#include <algorithm>

bool UiHelperLabels::hasPrefix(CrcString const & label, std::string_view const prefix)
{
	return std::string_view(label.getStdString()).substr(0, prefix.size()) == prefix;
}

std::string_view UiHelperLabels::getTail(CrcString const & label, std::string_view const prefix)
{
	return std::string_view(label.getStdString()).substr(prefix.size());
}

uint32 UiHelperLabels::getTailCrc(CrcString const & label, std::string_view const prefix)
{
	std::string_view const tail = getTail(label, prefix);
	return Crc::calculate(tail.data(), static_cast<int>(tail.size()), 0);
}

bool UiHelperLabels::hasNameWithCrc(std::string_view names, char const separator, uint32 const crc)
{
	for (;;)
	{
		size_t const end = names.find(separator);
		std::string_view const name = names.substr(0, end);
		if (Crc::calculate(name.data(), static_cast<int>(name.size()), 0) == crc)
			return true;
		if (end == std::string_view::npos)
			return false;
		names.remove_prefix(end + 1);
	}
}

int32 UiHelperLabels::getIndex(CrcString const & label, std::string_view const prefix)
{
	// The tail ends where the label's text ends, so it is terminated for the parser.
	std::string const & text = label.getStdString();
	return StringUtilities::toInt(text.c_str() + std::min(prefix.size(), text.size()));
}

bool UiHelperLabels::readIndex(CrcString const & label, std::string_view const prefix, int32 & index)
{
	if (!hasPrefix(label, prefix))
		return false;
	index = getIndex(label, prefix);
	return true;
}

int64 UiHelperLabels::getAbsoluteIndex(GameSettings const * const settings, int32 const page, int32 const pageSize, int32 const row)
{
	if (settings && settings->isPageRelativeIndex())
		return static_cast<int64>(page) * pageSize + row;
	return row;
}

int32 UiHelperLabels::getListIndex(GameSettings const * const settings, int32 const page, int32 const pageSize, int32 const row, size_t const count)
{
	int64 const index = getAbsoluteIndex(settings, page, pageSize, row);
	return isInList(index, count) ? static_cast<int32>(index) : -1;
}

bool UiHelperLabels::isInList(int64 const index, size_t const count)
{
	return index >= 0 && static_cast<uint64>(index) < count;
}
