#ifndef INCLUDED_StatisticHeroFixture_H
#define INCLUDED_StatisticHeroFixture_H

#include "SessionFixture.h"

#include "shared/player/statistic/StatisticDerivationPropertyTemplate.h"
#include "shared/player/statistic/StatisticProperty.h"
#include "shared/player/statistic/StatisticPropertyTemplate.h"

// The session with a character template "object/hero.obt" whose properties are the player's,
// the statistics (health 100 and regeneration 10 at base) and the derivation
// "property/derivation/hero.sdv" (20 health per strength), then those a test adds; the
// statistic classes installed.
class StatisticHeroFixture : public SessionFixture
{
protected:
	void SetUp() override
	{
		// Written first: the zone's handlers know templates by the CRCs of the files there at
		// the start.
		DataFileBuilder derivation;
		derivation.form("STDV").form("0000");
		derivation.form("STAT").chunk("0002").str("health").f32(20.0f).end().end();
		derivation.form("STAT").chunk("0002").end().end();
		derivation.form("STAT").chunk("0002").end().end();
		derivation.end().end();
		m_data.writeFile("property/derivation/hero.sdv", derivation.toIff());
		DataFileBuilder hero;
		hero.form("OBJT").form("0003").form("PROP");
		hero.form("PLAY").form("0002").chunk("DATA").str("").str("").end().chunk("KILL").end().end().end();
		hero.form("STAT").form("0001").form("STAT").chunk("0002").str("health").f32(100.0f).str("healthRegeneration").f32(10.0f).end().end().end().end();
		hero.form("NAME").chunk("DATA").str("property/derivation/hero.sdv").end().end();
		addHeroProperties(hero);
		hero.end().end().end();
		m_data.writeFile("object/hero.obt", hero.toIff());
		SessionFixture::SetUp();
		StatisticDerivationPropertyTemplate::install();
		StatisticProperty::install();
		StatisticPropertyTemplate::install();
	}

	void TearDown() override
	{
		Property::setBaselineFencing(false);
		SessionFixture::TearDown();
	}

	// The forms of the hero's further property templates.
	virtual void addHeroProperties(DataFileBuilder &) const {}
};

#endif
