/*
 * Holds the daily reward record behind one shared pointer. load reads the DART form into a new
 * Data and swaps the pointer, remove swaps in an empty record, and the getters read whichever
 * record is current.
 */
#include "shared/dailyReward/DailyRewardTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/resource/ResourceList.h"

namespace DailyRewardTableNamespace
{
	// The only version load understands; its tag also names the chunk that holds the values.
	Tag const cms_dailyRewardVersion0000 = makeTag("0000");

	std::shared_ptr<DailyRewardTable::Data const> ms_dailyRewardData = std::make_shared<DailyRewardTable::Data const>();
}

using namespace DailyRewardTableNamespace;

char const * const DailyRewardTable::cms_fileName = "system/daily_reward_table.xml";

void DailyRewardTable::install()
{
	ProjectInitializeChain::add(load, "DailyRewardTable");
	ExitChain::add(remove, "DailyRewardTable");
}

void DailyRewardTable::load()
{
	CrcString const fileName(cms_fileName);
	ResourceList::AutoFetch const autoFetch(fileName);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	// Filled aside and swapped in once read whole: a short chunk keeps the previous record.
	std::shared_ptr<Data> const data = std::make_shared<Data>();
	reader->enterForm(makeTag("DART"));
	if (reader->getCurrentTag() == cms_dailyRewardVersion0000)
	{
		reader->enterChunk(cms_dailyRewardVersion0000);
		// The values are read strictly in file order: name, description, icon, the two texts,
		// cash, both loot tables, the day count, then the two intervals as 64-bit counts.
		reader->readString(data->name);
		reader->readString(data->description);
		reader->readString(data->icon);
		reader->readString(data->rewardText);
		reader->readString(data->pinchedRewardText);
		data->cash = reader->readInt32();
		reader->readString(data->standardRewardLevelLootTable);
		reader->readString(data->specialRewardLevelLootTable);
		data->consecutiveDaysForSpecialReward = reader->readInt32();
		data->rewardInterval = TimeSpan(reader->readInt64());
		data->pinchInterval = TimeSpan(reader->readInt64());
		reader->exitChunk();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	ms_dailyRewardData = data;
}

void DailyRewardTable::remove()
{
	// Run by the ExitChain; a later install and load start from an empty record again.
	ms_dailyRewardData = std::make_shared<Data const>();
}

// The getters return references into the current record. They stay valid only until load or remove
// replaces it, while a pointer from getData keeps its own record alive.
std::string const & DailyRewardTable::getName()
{
	return ms_dailyRewardData->name;
}

std::string const & DailyRewardTable::getDescription()
{
	return ms_dailyRewardData->description;
}

CrcString const & DailyRewardTable::getIcon()
{
	return ms_dailyRewardData->icon;
}

std::string const & DailyRewardTable::getRewardText()
{
	return ms_dailyRewardData->rewardText;
}

std::string const & DailyRewardTable::getPinchedRewardText()
{
	return ms_dailyRewardData->pinchedRewardText;
}

int32 DailyRewardTable::getConsecutiveDaysForSpecialReward()
{
	return ms_dailyRewardData->consecutiveDaysForSpecialReward;
}

std::shared_ptr<DailyRewardTable::Data const> DailyRewardTable::getData()
{
	return ms_dailyRewardData;
}
