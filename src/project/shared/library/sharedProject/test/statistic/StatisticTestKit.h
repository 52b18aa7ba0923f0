#ifndef INCLUDED_StatisticTestKit_H
#define INCLUDED_StatisticTestKit_H

#include "../player/GameTableTestKit.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticDerivationPropertyTemplate.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/player/statistic/StatisticProperty.h"
#include "shared/player/statistic/StatisticPropertyTemplate.h"
#include "shared/player/statistic/StatisticTable.h"
#include "shared/player/statistic/objectPrerequisite/UnspentAttributePointsObjectPrerequisite.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the statistics tests share: the engine over a kit with the game's configuration and the
// statistic table on the game's chain, the statistic kinds installed, statistic records and
// templates written by hand, and a character's side of its object (its level, the available
// points the property announces).
namespace StatisticTestKit
{
	// Statistic names and values, in the order written.
	typedef std::vector<std::pair<std::string, float>> Values;

	using GameTableTestKit::Encoding;
	using GameTableTestKit::encode;

	inline std::shared_ptr<DataFileReadInterface> openTree(DataFileBuilder const & tree, Encoding const encoding = Encoding::Iff, char const * const name = "test/statistic.dat")
	{
		std::string const bytes = encode(tree, encoding);
		return DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
	}

	// FORM "STAT" > CHUNK "0002" at the tree's current level.
	inline DataFileBuilder & addStatistics(DataFileBuilder & tree, Values const & values)
	{
		tree.form("STAT").chunk("0002");
		for (std::pair<std::string, float> const & value : values)
			tree.str(value.first, "Statistic").f32(value.second);
		return tree.end().end();
	}

	// FORM "STDV" > FORM "0000" > per strength, per dexterity, per intelligence.
	inline DataFileBuilder derivationFile(Values const & perStrength, Values const & perDexterity, Values const & perIntelligence)
	{
		DataFileBuilder tree;
		tree.form("STDV").form("0000");
		addStatistics(tree, perStrength);
		addStatistics(tree, perDexterity);
		addStatistics(tree, perIntelligence);
		tree.end().end();
		return tree;
	}

	inline StatisticData makeData(Values const & values)
	{
		StatisticData data;
		for (std::pair<std::string, float> const & value : values)
			data.setStatistic(StatisticTable::getStatisticIndex(value.first, CrcString()), value.second);
		return data;
	}

	inline std::vector<float> valuesOf(StatisticData const & data)
	{
		std::vector<float> values;
		for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
			values.push_back(data.getStatistic(index));
		return values;
	}

	// Answers the level of a character's object and notes every available-points
	// announcement made there.
	class CharacterSide
	{
	public:
		explicit CharacterSide(Object & object) :
			m_object(object)
		{
			GetLevelQuery::get().subscribe(m_object, this, &CharacterSide::answerLevel);
			AvailableAttributePointsChangedEvent::get().subscribe(m_object, this, &CharacterSide::onAvailable);
		}

		~CharacterSide()
		{
			GetLevelQuery::get().unsubscribe(m_object, this, &CharacterSide::answerLevel);
			AvailableAttributePointsChangedEvent::get().unsubscribe(m_object, this, &CharacterSide::onAvailable);
		}

		CharacterSide(CharacterSide const &) = delete;
		CharacterSide & operator=(CharacterSide const &) = delete;

		// Sets the level and tells the property, as the player property does.
		void advanceTo(int32 const newLevel)
		{
			level = newLevel;
			PlayerAdvancedLevelEvent::get().fire(m_object);
		}

		int32 level = 1;
		std::vector<int32> available;

	private:
		int32 answerLevel() { return level; }
		void onAvailable(int32 const points) { available.push_back(points); }

		Object & m_object;
	};

	class StatisticTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine(SetupSharedEngine::Data(), extraConfiguration());
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			StatisticTable::install();
			UnspentAttributePointsObjectPrerequisite::install();
			StatisticDerivationPropertyTemplate::install();
			StatisticProperty::install();
			StatisticPropertyTemplate::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		virtual std::string extraConfiguration() const { return std::string(); }

		// The configuration and the statistic table, as the loading window reads them.
		static void runChain()
		{
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
		}

		void write(std::string const & fileName, DataFileBuilder const & tree, Encoding const encoding = Encoding::Iff)
		{
			m_kit.writeFile(fileName, encode(tree, encoding));
		}

		// An object template holding an embedded "STAT" template of the base statistics and,
		// when given, a derivation template by file name.
		std::shared_ptr<ObjectTemplate const> writeCharacterTemplate(Values const & base, std::string const & derivationFile = std::string())
		{
			std::string const name = "object/character" + std::to_string(++m_files) + ".obt";
			DataFileBuilder tree;
			tree.form("OBJT").form("0003").form("PROP");
			tree.form("STAT").form("0001");
			addStatistics(tree, base);
			tree.end().end();
			if (!derivationFile.empty())
				tree.form("NAME").chunk("DATA").str(derivationFile).end().end();
			tree.end().end().end();
			write(name, tree);
			return ObjectTemplateList::fetch(CrcString(name.c_str()));
		}

		static StatisticProperty & statistics(Object & object)
		{
			StatisticProperty * const property = StatisticProperty::find(object);
			EXPECT_NE(property, nullptr);
			return *property;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		int m_files = 0;
	};
}

#endif
