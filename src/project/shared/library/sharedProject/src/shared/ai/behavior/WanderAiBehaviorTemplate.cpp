/*
 * Reads, writes, checks and edits a wander behaviour's radius and time. There is one version,
 * passed as both accepted versions, so load reads the same two floats every time and write emits
 * them in that order. The owning graph is not used.
 */
#include "shared/ai/behavior/WanderAiBehaviorTemplate.h"

#include "shared/ai/behavior/AiBehaviorForm.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace WanderAiBehaviorTemplateNamespace
{
	Tag const cs_wanderVersion = makeTag("0000");

	char const * const cs_wanderRadiusName = "Wander Radius";
	char const * const cs_wanderTimeName = "Wander Time";
}

using namespace WanderAiBehaviorTemplateNamespace;

Tag const WanderAiBehaviorTemplate::cms_tag = makeTag("WAND");
char const * const WanderAiBehaviorTemplate::cms_name = "WanderAiBehaviorTemplate";

// Both start at zero, so a fresh template warns on its radius until one is set.
WanderAiBehaviorTemplate::WanderAiBehaviorTemplate() :
	m_wanderRadius(0.0f),
	m_wanderTime(0.0f)
{
}

float WanderAiBehaviorTemplate::getWanderRadius() const { return m_wanderRadius; }
float WanderAiBehaviorTemplate::getWanderTime() const { return m_wanderTime; }

void WanderAiBehaviorTemplate::load(DataFileReadInterface & reader)
{
	// The returned version is not needed, as the single version always holds radius then time.
	AiBehaviorForm::enter(reader, cms_tag, cs_wanderVersion, cs_wanderVersion);
	m_wanderRadius = reader.readFloat();
	m_wanderTime = reader.readFloat();
	AiBehaviorForm::exit(reader);
}

void WanderAiBehaviorTemplate::write(DataFileWriteInterface & writer) const
{
	// Fields in the order load reads them.
	AiBehaviorForm::insert(writer, cms_tag, cs_wanderVersion);
	writer.writeFloat(m_wanderRadius, cs_wanderRadiusName);
	writer.writeFloat(m_wanderTime, cs_wanderTimeName);
	AiBehaviorForm::exit(writer);
}

void WanderAiBehaviorTemplate::validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const &) const
{
	// Written so that NaN fails every bound.
	WARNING(!(m_wanderRadius > 0.0f), ("%s has a non-positive wander radius", ownerName.getString()));
	// Zero time passes, while the radius must be strictly positive.
	WARNING(!(m_wanderTime >= 0.0f), ("%s has a negative wander time", ownerName.getString()));
}

void WanderAiBehaviorTemplate::encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const &) const
{
	// Editor field names match the labels written to the file.
	encoder.setFloat(cs_wanderRadiusName, m_wanderRadius);
	encoder.setFloat(cs_wanderTimeName, m_wanderTime);
}

void WanderAiBehaviorTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getFloat(cs_wanderRadiusName, m_wanderRadius);
	encoder.getFloat(cs_wanderTimeName, m_wanderTime);
}
