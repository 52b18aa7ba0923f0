// Reads any bytes as the daily reward table through the ProjectInitializeChain. Malformed input
// may raise the reader's exceptions or fatal reports, never touch memory it should not; a load
// that raises keeps the record of the last good input.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/dailyReward/DailyRewardTable.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace DailyRewardTableFuzzNamespace
{
	int install()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		DailyRewardTable::install();
		return ProjectInitializeChain::getNumberOfEntries() - 1;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace DailyRewardTableFuzzNamespace;
	static int const s_entry = install();
	if (size > 1024 * 1024)
		return 0;
	FuzzDataKit::get().writeFile(DailyRewardTable::cms_fileName, std::string(reinterpret_cast<char const *>(data), size));
	std::shared_ptr<DailyRewardTable::Data const> const before = DailyRewardTable::getData();
	bool read = false;
	try
	{
		ProjectInitializeChain::runEntry(s_entry);
		read = true;
		// The accessors answer from the new record.
		static_cast<void>(DailyRewardTable::getName().size() + DailyRewardTable::getPinchedRewardText().size());
		static_cast<void>(DailyRewardTable::getConsecutiveDaysForSpecialReward());
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	if (!read && DailyRewardTable::getData() != before)
	{
		fprintf(stderr, "a load that raised replaced the record\n");
		abort();
	}
	return 0;
}
