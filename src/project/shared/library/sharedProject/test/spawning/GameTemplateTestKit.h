#ifndef INCLUDED_GameTemplateTestKit_H
#define INCLUDED_GameTemplateTestKit_H

// What the tests of the spawner, power-up, death-effect, kill-credit, capture-the-flag goal
// and trigger templates share: the engine over a kit, those kinds installed as the game
// library's set-up installs them, marker property templates of other tags (an AI template, a
// usable template) that make nothing, object templates written by hand, and the quest tag table
// (empty until a test loads it).

#include "shared/core/ProjectInitializeChain.h"
#include "shared/powerup/PowerupPropertyTemplate.h"
#include "shared/property/DeathEffectPropertyTemplate.h"
#include "shared/property/KillCreditPropertyTemplate.h"
#include "shared/pvp/CtfGoalPropertyTemplate.h"
#include "shared/quest/QuestTagTable.h"
#include "shared/spawning/SpawnerPropertyTemplate.h"
#include "shared/spawning/objectAction/DeprecatedActionOnSpawnPropertyTemplate.h"
#include "shared/spawning/objectAction/SpawnerDisableObjectAction.h"
#include "shared/spawning/objectAction/SpawnerEnableObjectAction.h"
#include "shared/spawning/objectAction/SpawnerResetObjectAction.h"
#include "shared/trigger/TriggerPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GameTemplateTestKit
{
	inline char const * const cs_markerClassName = "MarkerTestPropertyTemplate";

	// A property template of any tag that reads an empty form and makes nothing.
	template <Tag TAG>
	class MarkerPropertyTemplate : public PropertyTemplateTemplate<TAG, &cs_markerClassName, makeTag("0000")>
	{
	public:
		static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			return std::make_shared<MarkerPropertyTemplate>(fileName, reader);
		}

		MarkerPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
			PropertyTemplateTemplate<TAG, &cs_markerClassName, makeTag("0000")>(fileName)
		{
			reader.enterForm(TAG);
			reader.exitForm();
		}

		Tag getBasePropertyTag() const override { return TAG; }
		std::shared_ptr<Property> createProperty(Object &) const override { return nullptr; }
	};

	template <Tag TAG>
	void bindMarker()
	{
		PropertyTemplateList::assignBinding(TAG, cs_markerClassName, nullptr, &MarkerPropertyTemplate<TAG>::create, true);
	}

	// FORM "OBJT" > FORM "0003" > FORM "PROP" holding the given property forms.
	inline std::string objectTemplateFile(std::vector<DataFileBuilder> const & properties)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		for (DataFileBuilder const & property : properties)
			tree.append(property);
		tree.end().end().end();
		return tree.toIff();
	}

	inline DataFileBuilder emptyForm(char const * const tag)
	{
		DataFileBuilder tree;
		tree.form(tag).end();
		return tree;
	}

	inline std::shared_ptr<DataFileReadInterface> open(char const * const name, std::string const & bytes)
	{
		return DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
	}

	class GameTemplateTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			SpawnerPropertyTemplate::install();
			DeprecatedActionOnSpawnPropertyTemplate::install();
			SpawnerDisableObjectAction::install();
			SpawnerEnableObjectAction::install();
			SpawnerResetObjectAction::install();
			PowerupPropertyTemplate::install();
			DeathEffectPropertyTemplate::install();
			KillCreditPropertyTemplate::install();
			CtfGoalPropertyTemplate::install();
			TriggerPropertyTemplate::install();
			QuestTagTable::install();
			bindMarker<makeTag("AI_P")>();
			bindMarker<makeTag("AIBP")>();
			bindMarker<makeTag("USAP")>();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Writes the quest tag table and runs its load.
		void loadQuestTags(std::vector<char const *> const & tags)
		{
			DataFileBuilder table;
			table.form("QTGT").chunk("0000");
			for (char const * const tag : tags)
				table.str(tag);
			table.end().end();
			m_kit.writeFile(QuestTagTable::cms_fileName, table.toIff());
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			for (size_t index = 0; index < names.size(); ++index)
				if (names[index] == "QuestTagTable")
					ProjectInitializeChain::runEntry(static_cast<int>(index));
		}

		std::shared_ptr<ObjectTemplate const> writeObjectTemplate(char const * const name, std::vector<DataFileBuilder> const & properties = {})
		{
			m_kit.writeFile(name, objectTemplateFile(properties));
			return ObjectTemplateList::fetch(CrcString(name));
		}

		// The warnings' texts since the last look, and forgets them.
		std::vector<std::string> takeWarnings()
		{
			std::vector<std::string> texts;
			for (std::string const & text : m_errors.warningTexts())
				texts.push_back(text.rfind("WARNING ", 0) == 0 ? text.substr(8) : text);
			m_errors.clear();
			return texts;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
