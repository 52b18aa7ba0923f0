/*
 * Registers the particle effect kind with the appearance template list, and reads, validates and
 * writes its data file. create is the bound factory: it makes the template with make_shared, which
 * createAppearance needs for shared_from_this, and the constructor loads at once. load and save
 * walk the same nested forms and chunk with the fields in one fixed order, then the emitter forms,
 * each read or written by ParticleEmitterTemplate.
 */
#include "shared/particle/ParticleAppearanceTemplate.h"

#include "shared/particle/ParticleAppearance.h"
#include "shared/particle/ParticleEmitterTemplate.h"
#include "shared/particle/ParticleFormCount.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace ParticleAppearanceTemplateNamespace
{
	char const * const cms_particleClassName = "ParticleAppearanceTemplate";
	// The only version load takes without a report; save always writes it.
	Tag const cms_particleVersion = makeTag("0004");
	Tag const cms_particleDataTag = makeTag("DATA");
}

using namespace ParticleAppearanceTemplateNamespace;

Tag const ParticleAppearanceTemplate::cms_tag = makeTag("PART");

// Without the list there is nothing to bind to, so no exit step is added either and remove never
// runs.
void ParticleAppearanceTemplate::install()
{
	// A client engine over a shared engine without its object systems has no appearances.
	if (!AppearanceTemplateList::isInstalled())
		return;
	AppearanceTemplateList::assignBinding(cms_tag, cms_particleClassName, "particle", create);
	ExitChain::add(ParticleAppearanceTemplate::remove, cms_particleClassName);
}

void ParticleAppearanceTemplate::remove()
{
	AppearanceTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<AppearanceTemplate> ParticleAppearanceTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ParticleAppearanceTemplate>(fileName, reader);
}

// Every value set here except the empty emitter list is replaced by load, called at once, so these
// defaults are never seen in a template whose load completes.
ParticleAppearanceTemplate::ParticleAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AppearanceTemplate(fileName),
	m_startTime(0.0f),
	m_loopDelay(0.0f),
	m_lifetime(10.0f),
	m_rampUpTime(0.0f),
	m_maximumNumberOfLoops(1),
	m_sizeScale(1.0f),
	m_speedScale(1.0f),
	m_referenceAppearanceName(),
	m_referenceHardpointName(),
	m_referenceLocation(),
	m_targetAppearanceName(),
	m_targetLocation(15.0f, 4.0f, 15.0f),
	m_emitterTemplates()
{
	load(reader);
}

ParticleAppearanceTemplate::~ParticleAppearanceTemplate() = default;

void ParticleAppearanceTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// Any other version is reported, and the following enterForm still asks for "0004".
	if (reader.getCurrentTag() != cms_particleVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_particleVersion);

	reader.enterChunk(cms_particleDataTag);
	m_startTime = reader.readFloat();
	m_loopDelay = reader.readFloat();
	m_lifetime = reader.readFloat();
	m_rampUpTime = reader.readFloat();
	m_maximumNumberOfLoops = reader.readInt32();
	m_sizeScale = reader.readFloat();
	m_speedScale = reader.readFloat();
	reader.readString(m_referenceAppearanceName);
	reader.readString(m_referenceHardpointName);
	m_referenceLocation = DataFileUtilities::readVector(reader);
	reader.readString(m_targetAppearanceName);
	m_targetLocation = DataFileUtilities::readVector(reader);
	// The count sits inside the DATA chunk, but the emitter forms it counts come after the chunk
	// is closed.
	int32 const numberOfEmitters = reader.readInt32();
	reader.exitChunk();

	char const * const countName = "numberOfEmitters";
	// Checked before the loop, so a negative count is an error rather than a loop that silently
	// runs zero times.
	ParticleFormCount::checkNotNegative(reader, countName, numberOfEmitters);
	for (int32 i = 0; i < numberOfEmitters; ++i)
	{
		// Each index checks that a form is present before the emitter template reads it. Example:
		// a count of 3 with only two EMIT forms fails at i 2.
		ParticleFormCount::checkFormFollows(reader, countName, numberOfEmitters, i);
		m_emitterTemplates.push_back(std::make_unique<ParticleEmitterTemplate>(*this, reader));
	}

	// Leaves the version form, then "PART", the reverse of the two enterForm calls.
	reader.exitForm();
	reader.exitForm();
}

void ParticleAppearanceTemplate::validate() const
{
	AppearanceTemplate::validate();
	// The base checks run first, then each emitter in order, given this template's name for its
	// messages.
	for (std::unique_ptr<ParticleEmitterTemplate> const & emitterTemplate : m_emitterTemplates)
		emitterTemplate->validate(getName());
}

void ParticleAppearanceTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_particleVersion);
	writer.insertChunk(cms_particleDataTag);
	writer.writeFloat(m_startTime, "startTime");
	writer.writeFloat(m_loopDelay, "loopDelay");
	writer.writeFloat(m_lifetime, "lifetime");
	writer.writeFloat(m_rampUpTime, "rampUpTime");
	writer.writeInt32(m_maximumNumberOfLoops, "maximumNumberOfLoops");
	writer.writeFloat(m_sizeScale, "sizeScale");
	writer.writeFloat(m_speedScale, "speedScale");
	writer.writeString(m_referenceAppearanceName, "referenceAppearanceName");
	writer.writeString(m_referenceHardpointName, "referenceHardpointName");
	DataFileUtilities::writeVector(writer, m_referenceLocation, "referenceLocation");
	writer.writeString(m_targetAppearanceName, "targetAppearanceName");
	DataFileUtilities::writeVector(writer, m_targetLocation, "targetLocation");
	// The count comes from the vector size, so it always matches the EMIT forms written after the
	// chunk closes.
	writer.writeInt32(static_cast<int32>(m_emitterTemplates.size()), "numberOfEmitters");
	writer.exitChunk();
	for (std::unique_ptr<ParticleEmitterTemplate> const & emitterTemplate : m_emitterTemplates)
		emitterTemplate->write(writer);
	writer.exitForm();
	writer.exitForm();
}

Tag ParticleAppearanceTemplate::getTag() const
{
	return cms_tag;
}

// The appearance lives in the appearance pool and holds this template.
std::shared_ptr<Appearance> ParticleAppearanceTemplate::createAppearance(Object * const owner) const
{
	// shared_from_this needs this template to be owned by a shared_ptr, as create makes it. Each
	// appearance keeps that pointer, so the template outlives every appearance made from it.
	std::shared_ptr<ParticleAppearanceTemplate const> const self = std::static_pointer_cast<ParticleAppearanceTemplate const>(shared_from_this());
	return std::allocate_shared<ParticleAppearance>(Appearance::getAllocator(), owner, self);
}

ParticleAppearanceTemplate const * ParticleAppearanceTemplate::asParticleAppearanceTemplate() const
{
	return this;
}

float ParticleAppearanceTemplate::getStartTime() const
{
	return m_startTime;
}

float ParticleAppearanceTemplate::getLoopDelay() const
{
	return m_loopDelay;
}

float ParticleAppearanceTemplate::getLifetime() const
{
	return m_lifetime;
}

float ParticleAppearanceTemplate::getRampUpTime() const
{
	return m_rampUpTime;
}

int ParticleAppearanceTemplate::getMaximumNumberOfLoops() const
{
	return m_maximumNumberOfLoops;
}

float ParticleAppearanceTemplate::getSizeScale() const
{
	return m_sizeScale;
}

float ParticleAppearanceTemplate::getSpeedScale() const
{
	return m_speedScale;
}

bool ParticleAppearanceTemplate::isLoopingForever() const
{
	// Any negative count means for ever, not only -1.
	return m_maximumNumberOfLoops < 0;
}

bool ParticleAppearanceTemplate::hasUnlimitedLifetime() const
{
	// Any negative lifetime is unlimited; 0 is a finite lifetime of zero.
	return m_lifetime < 0.0f;
}

std::string const & ParticleAppearanceTemplate::getReferenceAppearanceName() const
{
	return m_referenceAppearanceName;
}

CrcString const & ParticleAppearanceTemplate::getReferenceHardpointName() const
{
	return m_referenceHardpointName;
}

Vector const & ParticleAppearanceTemplate::getReferenceLocation() const
{
	return m_referenceLocation;
}

std::string const & ParticleAppearanceTemplate::getTargetAppearanceName() const
{
	return m_targetAppearanceName;
}

Vector const & ParticleAppearanceTemplate::getTargetLocation() const
{
	return m_targetLocation;
}

ParticleAppearanceTemplate::EmitterTemplates const & ParticleAppearanceTemplate::getEmitterTemplates() const
{
	return m_emitterTemplates;
}
