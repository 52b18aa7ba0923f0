// Reads any bytes as the achievement table or the achievement display category table, then
// asks the tables everything they answer. The first byte chooses the file (even: the
// achievements, odd: the display categories), the rest is its content; no content leaves the
// file missing. Malformed input may raise the readers' exceptions or fatal reports, never
// touch memory it should not; whatever was read, every group is keyed by its rows' display
// category and sorted by id text without repeats, every row has a reward and its categories
// ascending within the 21, and the display categories come sorted without repeats.
#include "shared/player/AchievementDisplayCategoryTable.h"
#include "shared/player/AchievementReward.h"
#include "shared/player/AchievementTable.h"

#include "shared/core/Exception.h"
#include "shared/object/Object.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <string>

namespace AchievementTablesFuzzNamespace
{
	bool install()
	{
		FuzzDataKit::get();
		AchievementTable::install();
		AchievementDisplayCategoryTable::install();
		return true;
	}

	void askAchievements()
	{
		CrcStringTextLess const less;
		int total = 0;
		for (auto const & [displayCategoryCrc, group] : AchievementTable::getGroups())
		{
			int const size = AchievementTable::getNumberOfAchievements(displayCategoryCrc);
			FuzzFrameFeeder::check(size == static_cast<int>(group.size()));
			total += size;
			for (int index = -1; index <= size; ++index)
			{
				AchievementTable::Achievement const * const row = AchievementTable::getAchievement(displayCategoryCrc, index);
				FuzzFrameFeeder::check((row != nullptr) == (index >= 0 && index < size));
				static_cast<void>(AchievementTable::getReward(displayCategoryCrc, index).getTitleText());
				static_cast<void>(AchievementTable::getDisplayName(displayCategoryCrc, index).size() + AchievementTable::getDescription(displayCategoryCrc, index).size());
				if (!row)
				{
					FuzzFrameFeeder::check(AchievementTable::getAchievementId(displayCategoryCrc, index) == 0 && AchievementTable::getIcon(displayCategoryCrc, index).isEmpty());
					continue;
				}
				FuzzFrameFeeder::check(row->displayCategory.getCrc() == displayCategoryCrc && row->reward != nullptr);
				FuzzFrameFeeder::check(index == 0 || less(group[static_cast<size_t>(index) - 1].id, row->id));
				for (size_t i = 0; i < row->categories.size(); ++i)
				{
					FuzzFrameFeeder::check(row->categories[i] >= 0 && row->categories[i] < AchievementTable::cms_numberOfCategories);
					FuzzFrameFeeder::check(i == 0 || row->categories[i - 1] < row->categories[i]);
				}
				std::string name;
				uint32 foundCategory = 0;
				int foundIndex = -1;
				FuzzFrameFeeder::check(AchievementTable::findAchievement(row->id.getCrc(), name, foundCategory, foundIndex));
				FuzzFrameFeeder::check(AchievementTable::getAchievementId(foundCategory, foundIndex) == row->id.getCrc());
				static_cast<void>(AchievementTable::getGrantClientEffectEvent(row->id.getCrc()));
			}
			static_cast<void>(AchievementTable::getAchievementPoints(displayCategoryCrc));
		}
		FuzzFrameFeeder::check(total == AchievementTable::getTotalNumberOfAchievements());
		FuzzFrameFeeder::check(static_cast<int>(AchievementTable::getAchievementsOfCategory(AchievementTable::cms_allAchievementsKey).size()) == total);
		std::vector<CrcString> ids;
		AchievementTable::getAchievementIds(ids);
		FuzzFrameFeeder::check(static_cast<int>(ids.size()) == total);
		Object bare;
		FuzzFrameFeeder::check(AchievementTable::getTotalNumberOfEarnedAchievements(bare) == 0);
	}

	void askDisplayCategories()
	{
		std::vector<CrcString> const & names = AchievementDisplayCategoryTable::getCategories();
		for (size_t i = 1; i < names.size(); ++i)
			FuzzFrameFeeder::check(CrcStringTextLess()(names[i - 1], names[i]) && names[i - 1] != names[i]);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AchievementTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	bool const achievements = data[0] % 2 == 0;
	char const * const fileName = achievements ? AchievementTable::cms_fileName : AchievementDisplayCategoryTable::cms_fileName;
	FuzzDataKit::writeInput(fileName, data + 1, size - 1);

	try
	{
		if (achievements)
			AchievementTable::load();
		else
			AchievementDisplayCategoryTable::load();
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	askAchievements();
	askDisplayCategories();
	return 0;
}
