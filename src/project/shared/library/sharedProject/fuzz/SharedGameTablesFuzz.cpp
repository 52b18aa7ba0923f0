// Reads any bytes as the shared game configuration, the game event table or the content event
// table, through the ProjectInitializeChain as the loading window runs it, then asks the tables
// everything they answer. The first byte chooses the file (modulo 3), the rest is its content;
// no content leaves the file missing. Malformed input may raise the readers' exceptions or
// fatal reports, never touch memory it should not or grow without the bytes to show for it;
// after an input that raises, the configuration answers what the last good input gave.
#include "shared/contentEvent/ContentEventTable.h"
#include "shared/core/GameEventTable.h"
#include "shared/core/SharedGameConfig.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace SharedGameTablesFuzzNamespace
{
	char const * const cs_fileNames[] = {
		SharedGameConfig::cms_fileName,
		GameEventTable::cms_fileName,
		ContentEventTable::cms_fileName,
	};

	void add(std::string & text, std::string const & value)
	{
		text += value;
		text += '|';
	}

	void add(std::string & text, double const value)
	{
		char buffer[32];
		snprintf(buffer, sizeof(buffer), "%.9g", value);
		add(text, std::string(buffer));
	}

	// Every answer of the configuration as one text.
	std::string describeConfiguration()
	{
		std::string text;
		add(text, SharedGameConfig::isAccountVerificationSupported());
		add(text, SharedGameConfig::isGrantingSkillsOfAllLevels());
		add(text, SharedGameConfig::isAutoAttackEnabled());
		add(text, SharedGameConfig::getAttributePointsPerLevel());
		add(text, SharedGameConfig::getMaximumLevel());
		add(text, SharedGameConfig::getJoinLevelRange());
		add(text, SharedGameConfig::getMaximumCash());
		add(text, SharedGameConfig::getMaximumHealthPotions());
		add(text, SharedGameConfig::getMaximumManaPotions());
		add(text, SharedGameConfig::getMaximumActiveQuests());
		add(text, SharedGameConfig::getMaximumAuctionSlots());
		add(text, SharedGameConfig::getMaximumInventorySlots());
		add(text, SharedGameConfig::getMaximumStashSlots());
		add(text, SharedGameConfig::getRemovedItemHistorySize());
		add(text, SharedGameConfig::getNumberOfSkillSlots());
		add(text, SharedGameConfig::getMaximumTradeItems());
		add(text, SharedGameConfig::getRespecAttributePointsPlatinumCost());
		add(text, SharedGameConfig::getCustomizationPlatinumCost());
		add(text, SharedGameConfig::getNumberOfLoadouts());
		add(text, SharedGameConfig::getNumberOfAttributeBuilds());
		add(text, SharedGameConfig::getNoExperienceLevelDifference());
		add(text, SharedGameConfig::getRespecSkillPointsPlatinumCost());
		add(text, SharedGameConfig::getRevivePlatinumCost());
		add(text, SharedGameConfig::getRevengePlatinumCost());
		add(text, SharedGameConfig::getMaximumChatLength());
		add(text, SharedGameConfig::getLevelRequirementAllowance());
		add(text, SharedGameConfig::getMaximumReferrals());
		add(text, SharedGameConfig::getDefaultIterationBuyOffPrice());
		add(text, SharedGameConfig::getDefaultTimerBuyOffPrice());
		add(text, SharedGameConfig::getDefaultPlayerLimit());
		add(text, SharedGameConfig::getTurnSlowdownMinimumAngle());
		add(text, SharedGameConfig::getTurnSlowdownMaximumAngle());
		add(text, SharedGameConfig::getTurnSlowdownSpeedFactor());
		add(text, SharedGameConfig::isTargetSelectedBeforeAttack());
		add(text, SharedGameConfig::getAuctionListingFeeRate());
		add(text, SharedGameConfig::getLeashAbilityEffect().getStdString());
		add(text, SharedGameConfig::getChargeEffectDelay());
		add(text, SharedGameConfig::getHudAbilityName().getStdString());
		add(text, SharedGameConfig::getWeaponDescriptionFormat());
		add(text, SharedGameConfig::getMissionGoalDescriptionFormat());
		add(text, SharedGameConfig::getReducedCashRewardMultiplier());
		add(text, SharedGameConfig::getReducedExperienceRewardMultiplier());
		add(text, SharedGameConfig::isMissionGoalSequenceEnabled());
		add(text, SharedGameConfig::getLastCheckpointName().getStdString());
		for (SharedGameConfig::AuctionDuration const & duration : SharedGameConfig::getAuctionDurations())
		{
			add(text, duration.duration);
			add(text, duration.baseFee);
		}
		for (Tag const tag : SharedGameConfig::getDungeonObjectPropertyTags())
			add(text, tag);
		for (Tag const tag : SharedGameConfig::getSecondTags())
			add(text, tag);
		for (CrcString const & region : SharedGameConfig::getRegions())
			add(text, region.getStdString());
		for (char const * const dungeon : {"", "dungeon/newbie.dng", "dungeon/tutorial.dng"})
			add(text, SharedGameConfig::isNewbieDungeon(CrcString(dungeon).getCrc()));
		return text;
	}

	void askTables()
	{
		for (CrcString const & name : GameEventTable::getGameEvents())
		{
			static_cast<void>(GameEventTable::findGameEvent(name.getCrc()).getStdString().size());
			GameEventTable::validateGameEvent(name, CrcString("fuzz/owner"));
		}
		static_cast<void>(GameEventTable::findGameEvent(0).getCrc());
		GameEventTable::validateGameEvent(CrcString("unlisted"), CrcString("fuzz/owner"));
		size_t names = 0;
		for (ContentEventTable::ContentEvent const & contentEvent : ContentEventTable::getContentEvents())
			names += contentEvent.key.getStdString().size() + contentEvent.allowedObjectTemplateForms.size() + contentEvent.allowedObjectTemplates.size()
				+ static_cast<size_t>(contentEvent.startDate < contentEvent.endDate) + static_cast<size_t>(contentEvent.chance > 0.5f);
		static_cast<void>(names);
	}


	// What the last input that did not raise left the configuration answering.
	std::string & getLastGoodConfiguration()
	{
		static std::string s_text = describeConfiguration();
		return s_text;
	}

	// The chain's entries in the order of the file names.
	bool install()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		SharedGameConfig::install();
		GameEventTable::install();
		ContentEventTable::install();
		getLastGoodConfiguration();
		return true;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace SharedGameTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	int const file = data[0] % 3;
	TestDataKit & kit = FuzzDataKit::get();
	if (size == 1)
		kit.removeFile(cs_fileNames[file]);
	else
		kit.writeFile(cs_fileNames[file], std::string(reinterpret_cast<char const *>(data + 1), size - 1));

	bool raised = false;
	try
	{
		ProjectInitializeChain::runEntry(file);
	}
	catch (NonFatalException const &)
	{
		raised = true;
	}
	catch (FatalReport const &)
	{
		raised = true;
	}

	std::string const configuration = describeConfiguration();
	// Only a configuration file read whole changes the configuration.
	if ((raised || file != 0) && configuration != getLastGoodConfiguration())
	{
		fprintf(stderr, "the configuration changed though no configuration file was read whole:\n  before: %s\n  after:  %s\n", getLastGoodConfiguration().c_str(), configuration.c_str());
		abort();
	}
	if (!raised && file == 0)
		getLastGoodConfiguration() = configuration;
	askTables();
	return 0;
}
