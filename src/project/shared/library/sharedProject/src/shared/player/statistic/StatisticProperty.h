#ifndef INCLUDED_StatisticProperty_H
#define INCLUDED_StatisticProperty_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/property/Property.h"

#include <memory>
#include <string>
#include <vector>

class Mapping;
class StatisticDerivationPropertyTemplate;
class StatisticPropertyTemplate;

// A character's statistics: the attribute points spent on strength, dexterity and
// intelligence, the attribute builds the player saved, and the sum of what its equipped items
// and active ability effects add. From these, its template's base statistics, the derivation
// template among its object template's property templates and the level ("GetLevelQuery",
// 1 when nobody answers) it computes the totals and the points left to spend, at addedToWorld
// and after every change; everyone else reaches it through the events and queries of
// StatisticEvents on its owner. The zone server decides: its baselines carry the state and
// the client recomputes the totals from it.
//
// Baselines: spent strength, dexterity and intelligence, available points (int32 each), the
// modifiers (StatisticData's message form), a bool, then, when it is set, each build slot's
// name and three values (no count: both ends use their own number of builds).
class StatisticProperty : public Property
{
public:
	struct AttributeBuild
	{
		std::string name;
		int32 strength = 0;
		int32 dexterity = 0;
		int32 intelligence = 0;
	};

	typedef std::vector<AttributeBuild> AttributeBuilds;

	// Builds kept at most, whatever the configuration asks.
	static constexpr int cms_maximumAttributeBuilds = 256;

	// Registers "debugReport" of "SharedProject/StatisticProperty"; the exit chain unregisters it.
	static void install();
	// The CRC-32C of "StatisticProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();
	// The object's statistic property; null when it has none.
	static StatisticProperty * find(Object & object);

	// Made only from a StatisticPropertyTemplate. Holds SharedGameConfig's number of builds.
	StatisticProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~StatisticProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// Then updates.
	void addedToWorld() override;
	// Always 0, to be altered again next frame.
	float alter(float elapsedSeconds) override;
	// With the builds.
	void packBaselines(MessageWriter & writer) override;
	void packBaselines(bool includeBuilds, MessageWriter & writer);
	// Replaces the counters, the modifiers and, when the block carries them, every build; the
	// totals wait for the next update. A block shorter than its fields changes nothing (the
	// reader warns).
	void unpackBaselines(MessageReader & reader) override;

	// Recomputes the totals and the available points, and fires
	// "AvailableAttributePointsChangedEvent" with them.
	void updateStatistics();

	StatisticPropertyTemplate const & getStatisticPropertyTemplate() const;
	StatisticData const & getTotal() const;
	StatisticData const & getModifiers() const;
	int32 getSpentStrength() const;
	int32 getSpentDexterity() const;
	int32 getSpentIntelligence() const;
	int32 getAvailablePoints() const;
	AttributeBuilds const & getAttributeBuilds() const;

protected:
	// Called after every change that recomputed the totals; nothing here.
	virtual void onStatisticsChanged();

private:
	static void remove();

	void subscribeAll(bool subscribe);
	// (level - 1) x points per level, in 64 bits.
	int64 getEarnedPoints() const;
	bool isBuildIndex(int32 index) const;

	// Event handlers.
	void handleAddStatisticData(StatisticData const & data);
	void handleRemoveStatisticData(StatisticData const & data);
	void handleDepersist(Mapping const & mapping);
	void handleGetAttributeBuild(int32 index, int32 & strength, int32 & dexterity, int32 & intelligence);
	void handleGetSpentAttributePoints(int32 & strength, int32 & dexterity, int32 & intelligence);
	void handlePlayerAdvancedLevel();
	void handleRespec(bool & changed);
	void handleSetAttributeBuild(int32 index, int32 strength, int32 dexterity, int32 intelligence);
	void handleSetAttributeBuildName(int32 index, std::string const & name);
	void handleSetSpentAttributePoints(int32 strength, int32 dexterity, int32 intelligence, bool & accepted);
	void handleSpendAttributePoint(int32 attribute);

	// Query answers.
	std::string const * answerAttributeBuildName(int32 index);
	StatisticData const * answerBaseStatistics();
	int32 answerNumberOfAttributePoints();
	StatisticData const * answerTotal();

	// The first derivation template of the owner's object template, found once: an object
	// keeps its template.
	std::shared_ptr<StatisticDerivationPropertyTemplate const> m_derivation;
	// Where the level was answered last time.
	mutable RememberedAnswerer m_levelAnswerer;
	int32 m_spentStrength;
	int32 m_spentDexterity;
	int32 m_spentIntelligence;
	int32 m_availablePoints;
	StatisticData m_modifiers;
	StatisticData m_total;
	AttributeBuilds m_attributeBuilds;
};

#endif
