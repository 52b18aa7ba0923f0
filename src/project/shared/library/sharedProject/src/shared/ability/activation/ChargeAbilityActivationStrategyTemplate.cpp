/*
 * Reads, writes and edits the speed and stand-off distance of a charge, and registers the template
 * kind "CHRG" under the name "Charge". install pairs registerTemplate with an ExitChain entry that
 * unregisters the same tag and name. The reader constructor accepts both file versions, write
 * always emits version 0001, and encodeData and decodeData exchange the same two fields under the
 * labels the file uses.
 */
#include "shared/ability/activation/ChargeAbilityActivationStrategyTemplate.h"

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace ChargeAbilityActivationStrategyTemplateNamespace
{
	char const * const cs_chargeTemplateClassName = "ChargeAbilityActivationStrategyTemplate";
	char const * const cs_chargeName = "Charge";
	// 0000 holds the speed alone; 0001 adds the distance from the target after it.
	Tag const cs_chargeVersion0000 = makeTag("0000");
	Tag const cs_chargeVersion0001 = makeTag("0001");
	char const * const cs_chargeSpeedLabel = "Speed";
	char const * const cs_chargeDistanceLabel = "Distance From Target";

	// Must name the same tag and name that install registered, or the entry outlives the exit
	// chain.
	void removeChargeTemplate()
	{
		AbilityActivationStrategyTemplateFactory::unregisterTemplate(ChargeAbilityActivationStrategyTemplate::cms_tag, cs_chargeName);
	}
}

using namespace ChargeAbilityActivationStrategyTemplateNamespace;

Tag const ChargeAbilityActivationStrategyTemplate::cms_tag = makeTag("CHRG");

Tag ChargeAbilityActivationStrategyTemplate::getStaticTag()
{
	return cms_tag;
}

void ChargeAbilityActivationStrategyTemplate::install()
{
	AbilityActivationStrategyTemplateFactory::registerTemplate(cms_tag, cs_chargeName, &defaultCreate<ChargeAbilityActivationStrategyTemplate>, &fileCreate<ChargeAbilityActivationStrategyTemplate>);
	ExitChain::add(&removeChargeTemplate, cs_chargeTemplateClassName);
}

ChargeAbilityActivationStrategyTemplate::ChargeAbilityActivationStrategyTemplate() = default;

ChargeAbilityActivationStrategyTemplate::ChargeAbilityActivationStrategyTemplate(DataFileReadInterface & reader)
{
	// The version is the tag of the chunk inside the form, so it is read before the chunk is
	// entered; any other tag is reported and the chunk is still entered and read for a speed
	// alone.
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cs_chargeVersion0000 && version != cs_chargeVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(version);
	// Speed comes first in both versions, which is why a 0000 chunk can share this read.
	m_speed = reader.readFloat();
	if (version == cs_chargeVersion0001)
		m_distanceFromTarget = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();
}

Tag ChargeAbilityActivationStrategyTemplate::getTag() const
{
	return cms_tag;
}

std::string ChargeAbilityActivationStrategyTemplate::getName() const
{
	return cs_chargeName;
}

void ChargeAbilityActivationStrategyTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setFloat(cs_chargeSpeedLabel, m_speed);
	encoder.setFloat(cs_chargeDistanceLabel, m_distanceFromTarget);
}

void ChargeAbilityActivationStrategyTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getFloat(cs_chargeSpeedLabel, m_speed);
	encoder.getFloat(cs_chargeDistanceLabel, m_distanceFromTarget);
}

void ChargeAbilityActivationStrategyTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Always the newest version, so rewriting a 0000 file upgrades it, storing the distance the
	// object holds then.
	writer.insertChunk(cs_chargeVersion0001);
	writer.writeFloat(m_speed, cs_chargeSpeedLabel);
	writer.writeFloat(m_distanceFromTarget, cs_chargeDistanceLabel);
	writer.exitChunk();
	writer.exitForm();
}

void ChargeAbilityActivationStrategyTemplate::validate(AbilityTemplate const & owner) const
{
	// The negated test also warns on NaN; the distance from target is not checked.
	WARNING(!(m_speed > 0.0f), ("%s has a Charge ability activation strategy with a non-positive speed", owner.getName().getString()));
}
