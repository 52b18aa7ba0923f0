/*
 * Holds and serializes the data of a projectile activation: wait time, speed, a stationary flag,
 * the projectile's object template and a list of hardpoint names, registered as template kind
 * "PROJ" under the name "Projectile". The reader constructor, write, encodeData and decodeData
 * work on the same five fields under the same labels. Object templates travel by name and are
 * fetched through ObjectTemplateList; an empty name gives a null template, and empty hardpoint
 * names are dropped. validate only warns, checking the numbers, the object template and that the
 * owning ability cannot interrupt the activation.
 */
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

namespace ProjectileAbilityActivationStrategyTemplateNamespace
{
	char const * const cs_projectileTemplateClassName = "ProjectileAbilityActivationStrategyTemplate";
	char const * const cs_projectileName = "Projectile";
	// 0000 lacks the leading wait time; 0001 starts with it.
	Tag const cs_projectileVersion0000 = makeTag("0000");
	Tag const cs_projectileVersion0001 = makeTag("0001");

	char const * const cs_projectileWaitTimeLabel = "Wait Time";
	char const * const cs_projectileSpeedLabel = "Speed";
	char const * const cs_projectileStationaryLabel = "Is Stationary";
	char const * const cs_projectileObjectTemplateLabel = "ObjectTemplate";
	char const * const cs_projectileHardpointsLabel = "Hardpoints";
	char const * const cs_projectileHardpointLabel = "Hardpoint";

	// Names the same tag and name as install's registerTemplate, so the registration is undone on
	// exit.
	void removeProjectileTemplate()
	{
		AbilityActivationStrategyTemplateFactory::unregisterTemplate(ProjectileAbilityActivationStrategyTemplate::cms_tag, cs_projectileName);
	}

	// An empty name yields null without a fetch, so an unset template is written as an empty
	// string and reads back as null.
	std::shared_ptr<ObjectTemplate const> fetchProjectileObjectTemplate(CrcString const & name)
	{
		return name.isEmpty() ? nullptr : ObjectTemplateList::fetch(name);
	}
}

using namespace ProjectileAbilityActivationStrategyTemplateNamespace;

Tag const ProjectileAbilityActivationStrategyTemplate::cms_tag = makeTag("PROJ");

Tag ProjectileAbilityActivationStrategyTemplate::getStaticTag()
{
	return cms_tag;
}

void ProjectileAbilityActivationStrategyTemplate::install()
{
	AbilityActivationStrategyTemplateFactory::registerTemplate(cms_tag, cs_projectileName, &defaultCreate<ProjectileAbilityActivationStrategyTemplate>, &fileCreate<ProjectileAbilityActivationStrategyTemplate>);
	ExitChain::add(&removeProjectileTemplate, cs_projectileTemplateClassName);
}

ProjectileAbilityActivationStrategyTemplate::ProjectileAbilityActivationStrategyTemplate() = default;

ProjectileAbilityActivationStrategyTemplate::ProjectileAbilityActivationStrategyTemplate(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// An unknown version is reported, then read like 0000, starting at the speed.
	if (version != cs_projectileVersion0000 && version != cs_projectileVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(version);

	// The read order must match write: wait time (0001 only), speed, stationary flag, object
	// template name, then the hardpoints.
	if (version == cs_projectileVersion0001)
		m_waitTime = reader.readFloat();
	m_speed = reader.readFloat();
	m_stationary = reader.readBool();
	CrcString objectTemplateName;
	reader.readString(objectTemplateName);
	m_objectTemplate = fetchProjectileObjectTemplate(objectTemplateName);
	// The hardpoint names fill the rest of the chunk; each read takes bytes, so the loop ends.
	while (!reader.isAtEndOfChunk())
	{
		CrcString hardpoint;
		reader.readString(hardpoint);
		// Empty names are dropped here just as setHardpoints drops them.
		if (!hardpoint.isEmpty())
			m_hardpoints.push_back(hardpoint);
	}

	reader.exitChunk();
	reader.exitForm();
}

// Built in code rather than from a file: no wait time, and the hardpoints pass through the same
// filter as file input.
ProjectileAbilityActivationStrategyTemplate::ProjectileAbilityActivationStrategyTemplate(bool const stationary, std::shared_ptr<ObjectTemplate const> const & objectTemplate, std::vector<CrcString> const & hardpoints, float const speed) :
	m_waitTime(0.0f),
	m_speed(speed),
	m_stationary(stationary),
	m_objectTemplate(objectTemplate)
{
	setHardpoints(hardpoints);
}

Tag ProjectileAbilityActivationStrategyTemplate::getTag() const
{
	return cms_tag;
}

std::string ProjectileAbilityActivationStrategyTemplate::getName() const
{
	return cs_projectileName;
}

void ProjectileAbilityActivationStrategyTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setFloat(cs_projectileWaitTimeLabel, m_waitTime);
	encoder.setFloat(cs_projectileSpeedLabel, m_speed);
	encoder.setBoolean(cs_projectileStationaryLabel, m_stationary);
	// The object template goes out by name, empty when there is none, matching what decodeData and
	// the reader expect.
	encoder.setFileName(cs_projectileObjectTemplateLabel, "Select ObjectTemplate", "object", m_objectTemplate ? m_objectTemplate->getName() : CrcString(), false);
	encoder.setStringList(cs_projectileHardpointsLabel, cs_projectileHardpointLabel, m_hardpoints);
}

void ProjectileAbilityActivationStrategyTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getFloat(cs_projectileWaitTimeLabel, m_waitTime);
	encoder.getFloat(cs_projectileSpeedLabel, m_speed);
	encoder.getBoolean(cs_projectileStationaryLabel, m_stationary);
	CrcString objectTemplateName;
	// The object template and hardpoints change only when the encoder reports the field; an empty
	// file name then clears the template to null.
	if (encoder.getFileName(cs_projectileObjectTemplateLabel, objectTemplateName))
		m_objectTemplate = fetchProjectileObjectTemplate(objectTemplateName);
	std::vector<CrcString> hardpoints;
	if (encoder.getStringList(cs_projectileHardpointsLabel, cs_projectileHardpointLabel, hardpoints))
		setHardpoints(hardpoints);
}

void ProjectileAbilityActivationStrategyTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cs_projectileVersion0001);
	writer.writeFloat(m_waitTime, cs_projectileWaitTimeLabel);
	writer.writeFloat(m_speed, cs_projectileSpeedLabel);
	writer.writeBool(m_stationary, cs_projectileStationaryLabel);
	writer.writeString(m_objectTemplate ? m_objectTemplate->getName() : CrcString(), cs_projectileObjectTemplateLabel);
	// No count is written; the reader takes hardpoints until the chunk ends, so nothing may be
	// written after them in this chunk.
	for (CrcString const & hardpoint : m_hardpoints)
		writer.writeString(hardpoint, cs_projectileHardpointLabel);
	writer.exitChunk();
	writer.exitForm();
}

void ProjectileAbilityActivationStrategyTemplate::validate(AbilityTemplate const & owner) const
{
	char const * const ownerName = owner.getName().getString();
	WARNING(m_waitTime < 0.0f, ("%s has a Projectile ability activation strategy with a negative wait time.", ownerName));
	// The negated test also warns on NaN.
	WARNING(!(m_speed > 0.0f), ("%s has a Projectile ability activation strategy with a non-positive speed.", ownerName));
	WARNING(!m_objectTemplate, ("%s has a Projectile ability activation strategy with no object template.", ownerName));
	// Checks each interrupt type from AIT_invalid through AIT_explicit inclusive at the activation
	// stage, and warns once, at the first non-zero chance.
	for (int32 type = AIT_invalid; type <= AIT_explicit; ++type)
		if (owner.getInterruptChance(static_cast<AbilityInterruptType>(type), AIS_activation) != 0.0f)
		{
			WARNING(true, ("%s, projectile ability activations should not be interruptible.", ownerName));
			break;
		}
}

void ProjectileAbilityActivationStrategyTemplate::setHardpoints(std::vector<CrcString> const & hardpoints)
{
	// Replaces the list rather than appending, skipping empty names, so neither this path nor the
	// reader adds an empty hardpoint.
	m_hardpoints.clear();
	for (CrcString const & hardpoint : hardpoints)
		if (!hardpoint.isEmpty())
			m_hardpoints.push_back(hardpoint);
}
