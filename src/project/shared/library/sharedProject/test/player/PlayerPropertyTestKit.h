#ifndef INCLUDED_PlayerPropertyTestKit_H
#define INCLUDED_PlayerPropertyTestKit_H

#include "../ability/AbilityEffectTestKit.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/advancement/AdvancementTableList.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/SkillFile.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// What the player property's tests share: the engine over a kit with the game's
// configuration, option and creation tables on the game initialize chain, the player
// property's install, the real ability and skill lists, and player templates and object
// templates written by hand.
namespace PlayerPropertyTestKit
{
	// What is added to and removed from objects is noted.
	struct RecordedEffects : AbilityEffectTestKit::RecordingEffects
	{
		RecordedEffects()
		{
			AbilityEffectInterface::install(std::shared_ptr<AbilityEffectInterface::Implementation>(this, [](AbilityEffectInterface::Implementation *) {}));
		}

		~RecordedEffects() override
		{
			AbilityEffectInterface::install(nullptr);
		}

		RecordedEffects(RecordedEffects const &) = delete;
		RecordedEffects & operator=(RecordedEffects const &) = delete;
	};

	using AbilityEffectTestKit::HeldEffects;

	// The advancement table header; each row: first value, experience to the next level,
	// skill points, skill file, three attribute points, automatic skills.
	inline std::string advancementRow(int const experience, std::string const & skill = "")
	{
		return "0\t" + std::to_string(experience) + "\t0\t" + skill + "\t0\t0\t0\t\n";
	}

	inline std::string advancementTable(std::vector<std::string> const & rows)
	{
		std::string text = "first\texperience\tskillPoints\tskill\tstrength\tdexterity\tintelligence\tautoSkills\n";
		for (std::string const & row : rows)
			text += row;
		return text;
	}

	struct KillMessage
	{
		int32 count;
		std::string text;
	};

	struct PlayerTemplateData
	{
		std::string unarmedAbility;
		std::string advancementTable;
		std::vector<KillMessage> kills;
		std::string version = "0002";
	};

	// FORM "PLAY" > FORM version > CHUNK "DATA", CHUNK "KILL", at the tree's current level.
	inline void addPlayerTemplate(DataFileBuilder & tree, PlayerTemplateData const & data)
	{
		tree.form("PLAY").form(data.version).chunk("DATA").str(data.unarmedAbility).str(data.advancementTable).end().chunk("KILL");
		for (KillMessage const & kill : data.kills)
			tree.i32(kill.count).str(kill.text);
		tree.end().end().end();
	}

	class PlayerPropertyTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine(SetupSharedEngine::Data(), extraConfiguration());
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			CharacterOptionTable::install();
			CharacterCreationTable::install();
			AdvancementTableList::install();
			AbilityEffectTemplateList::install();
			AbilityTemplateList::install();
			SkillList::install();
			// The skills the tests' advancement tables grant.
			for (char const * const skill : {"skill/first.skl", "skill/third.skl", "skill/one.skl", "skill/three.skl"})
				m_kit.writeFile(skill, SkillFile::passive(skill).tree().toIff());
			// The unarmed abilities of the tests' players.
			writeAbility("ability/punch.abt", 3.5f);
			writeAbility("ability/fist.abt", 2.25f);
			beforePlayerInstall();
			PlayerProperty::install();
			PlayerPropertyTemplate::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Exit entries added here run after the player's own.
		virtual void beforePlayerInstall() {}
		virtual std::string extraConfiguration() const { return std::string(); }

		void runInitializeChain()
		{
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
		}

		void loadConfigurationChanging(char const * const name, float const value)
		{
			m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging(name, value));
			ProjectInitializeChain::runEntry(0);
		}

		void writeAbility(char const * const name, float const range)
		{
			AbilityTemplateFile file;
			file.range = range;
			m_kit.writeFile(name, file.tree().toIff());
		}

		std::string writeAdvancementTable(std::vector<std::string> const & rows)
		{
			std::string const name = "advancement/player" + std::to_string(++m_files) + ".adv";
			m_kit.writeFile(name, advancementTable(rows));
			return name;
		}

		std::shared_ptr<PlayerPropertyTemplate const> fetchTemplate(PlayerTemplateData const & data)
		{
			DataFileBuilder tree;
			addPlayerTemplate(tree, data);
			std::string const name = "property/player" + std::to_string(++m_files) + ".ppt";
			m_kit.writeFile(name, tree.toIff());
			return std::dynamic_pointer_cast<PlayerPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name.c_str())));
		}

		// An object template that embeds the player template; its objects carry the property.
		std::shared_ptr<Object> makePlayer(PlayerTemplateData const & data, std::string objectTemplateName = std::string())
		{
			if (objectTemplateName.empty())
				objectTemplateName = "object/player" + std::to_string(++m_files) + ".obt";
			DataFileBuilder tree;
			tree.form("OBJT").form("0003").form("PROP");
			addPlayerTemplate(tree, data);
			tree.end().end().end();
			m_kit.writeFile(objectTemplateName, tree.toIff());
			std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(CrcString(objectTemplateName.c_str()));
			return objectTemplate->createObject();
		}

		static PlayerProperty & player(Object & object)
		{
			PlayerProperty * const property = PlayerProperty::find(object);
			EXPECT_NE(property, nullptr);
			return *property;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		RecordedEffects m_abilities;
		int m_files = 0;
	};
}

#endif
