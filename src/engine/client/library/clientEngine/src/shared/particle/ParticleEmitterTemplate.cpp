/*
 * Builds one emitter of a particle appearance from an "EMIT" form, writes it back, checks it
 * against its shader and image atlas, and hands out its settings read-only. The constructor calls
 * load, which reads the DATA chunk (scalars, transform, resources, prototype particle, list
 * counts, atlas) through loadData, checks the counts and limits, and then reads the death
 * criteria, the particle modifier lists and the emitter modifier lists in that order. write emits
 * the same fields and forms in the same order, always in the 0014 layout. After construction only
 * setPrototypeLifetime changes anything, and it changes only the shared prototype particle.
 */
#include "shared/particle/ParticleEmitterTemplate.h"

#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplate.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/particle/Particle.h"
#include "shared/particle/ParticleDeathCriteria.h"
#include "shared/particle/ParticleDeathCriteriaFactory.h"
#include "shared/particle/ParticleFormCount.h"
#include "shared/particle/ParticleModifier.h"
#include "shared/particle/ParticleModifierFactory.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/IconValidator.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/math/Quaternion.h"

namespace ParticleEmitterTemplateNamespace
{
	typedef ParticleAppearanceTemplate::ParticleEmitterTemplate EmitterTemplate;

	Tag const cms_emitterTag = makeTag("EMIT");
	// Version 0014 stores the particle space as an int8; 0013 stores it as a bool.
	Tag const cms_emitterVersion0013 = makeTag("0013");
	Tag const cms_emitterVersion0014 = makeTag("0014");
	Tag const cms_emitterDataTag = makeTag("DATA");
	// validate looks up the shader's texture under this tag and compares it with the atlas
	// texture.
	Tag const cms_emitterMainTextureTag = makeTag("MAIN");

	// cos 75°.
	float const cms_defaultNormalCutoff = 0.25881904f;

	// The death criteria, then the particle lists, then the emitter lists: the counts' order in
	// the chunk and the forms' order after it.
	int const cms_numberOfCounts = 1 + EmitterTemplate::PML_count + EmitterTemplate::EML_count;
	// Indexed by count position, both when reading (for the checks' reports) and when writing (as
	// the field labels). The order must therefore match the count loops in load and write: index 0
	// for death criteria, 1 to PML_count for particle lists, then the emitter lists.
	char const * const cms_countNames[cms_numberOfCounts] = {
		"numberOfDeathCriteria",
		"numberOfRandomInitializers",
		"numberOfAgeInitializers",
		"numberOfDistanceToCameraInitializers",
		"numberOfElapsedTimeModifiers",
		"numberOfParticleAgeModifiers",
		"numberOfEmitterAgeModifiers",
		"numberOfDistanceModifiers",
		"numberOfDistanceToCameraModifiers",
		"numberOfAngleToCameraModifiers",
		"numberOfEmitterRandomInitializers",
		"numberOfEmitterDistanceToCameraInitializers",
		"numberOfEmitterElapsedTimeModifiers",
		"numberOfEmitterEmitterAgeModifiers",
		"numberOfEmitterDistanceToCameraModifiers"};

	// Reads the counted forms of one list; each created instance is appended.
	template <typename List, typename Create>
	void readList(DataFileReadInterface & reader, int const countIndex, int32 const count, List & list, Create const & create)
	{
		// load has already rejected negative counts; a count of 0 reads nothing.
		for (int32 i = 0; i < count; ++i)
		{
			// Runs before every create, with the list's name, its count and the position, for its
			// report.
			ParticleFormCount::checkFormFollows(reader, cms_countNames[countIndex], count, i);
			// An empty result is not appended, so a list can end up shorter than its count. write
			// then records the shorter size.
			if (auto const instance = create(reader))
				list.push_back(instance);
		}
	}

	// An unset resource is written as the empty name, which loadData reads back as no resource.
	template <typename Resource>
	CrcString const & getResourceName(std::shared_ptr<Resource const> const & resource)
	{
		return resource ? resource->getName() : CrcString::empty;
	}

	// Names from the file go through makePrintable before they are used in warnings.
	std::string printable(std::string const & text)
	{
		return StringUtilities::makePrintable(text);
	}
}

using namespace ParticleEmitterTemplateNamespace;

// Upper bound on one simulation sub-step; getMaximumTimeStep returns it for every template.
float const ParticleAppearanceTemplate::ParticleEmitterTemplate::cms_maximumTimeStep = 0.1f;

// The prototype particle is allocated here because loadData writes into it. The scalar defaults
// give the meaning of their sentinels: a lifetime of -1 is unlimited, a minimum emit distance of
// -1 is none, and loops default to 1.
ParticleAppearanceTemplate::ParticleEmitterTemplate::ParticleEmitterTemplate(ParticleAppearanceTemplate const & appearanceTemplate, DataFileReadInterface & reader) :
	m_appearanceTemplate(appearanceTemplate),
	m_emitterName("ParticleEmitter"),
	m_startTime(0.0f),
	m_loopDelay(0.0f),
	m_lifetime(-1.0f),
	m_minimumEmitDistance(-1.0f),
	m_generationRate(1.0f),
	m_maximumNumberOfLoops(1),
	m_maximumNumberOfParticles(100),
	m_oneShot(false),
	m_particleSpace(PS_emitter),
	m_initialVelocityInLocalSpace(true),
	m_multiplyAlphaByNormal(false),
	m_alphaNormalCutoff(cms_defaultNormalCutoff),
	m_multiplyColorByNormal(false),
	m_colorNormalCutoff(cms_defaultNormalCutoff),
	m_tileTrailUvs(false),
	m_particlesOutliveEmitter(false),
	m_transform(),
	m_particleType(PT_sprite),
	m_particleOrientation(1),
	m_particleOriginLocation(1),
	m_hardpointName("none"),
	m_shaderTemplate(),
	m_objectTemplate(),
	m_collisionTemplate(),
	m_prototypeParticle(new Particle),
	m_deathCriteria(),
	m_particleModifiers(),
	m_emitterModifiers(),
	m_imageAtlas(),
	m_imageId(),
	m_uvRectangle(0.0f, 0.0f, 1.0f, 1.0f)
{
	// Must come after load, which sets the atlas and image id. Without an atlas the rectangle
	// stays at the full 0..1 range.
	load(reader);
	if (m_imageAtlas)
		m_uvRectangle = m_imageAtlas->findImage(m_imageId);
}

ParticleAppearanceTemplate::ParticleEmitterTemplate::~ParticleEmitterTemplate()
{
	m_prototypeParticle.reset();
}

void ParticleAppearanceTemplate::ParticleEmitterTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_emitterTag);
	Tag const version = reader.getCurrentTag();
	// Whether reading goes on after the report depends on the reporter. If it does, loadData reads
	// any tag other than 0014 with the 0013 layout.
	if (version != cms_emitterVersion0014 && version != cms_emitterVersion0013)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	std::array<int32, cms_numberOfCounts> counts;
	// The counts are stored in the DATA chunk, ahead of the forms they count.
	loadData(reader, version, counts);
	// Every count is checked before any list is read from it.
	for (int i = 0; i < cms_numberOfCounts; ++i)
		ParticleFormCount::checkNotNegative(reader, cms_countNames[i], counts[static_cast<size_t>(i)]);
	// Runs after the chunk is read, so the clamped limit and rate replace the values read from the
	// file.
	checkLimits(reader.getFileName());

	// Death criteria, then particle lists, then emitter lists. This is the form order write
	// produces.
	readList(reader, 0, counts[0], m_deathCriteria, ParticleDeathCriteriaFactory::create);
	for (int list = 0; list < PML_count; ++list)
		readList(reader, 1 + list, counts[static_cast<size_t>(1 + list)], m_particleModifiers[static_cast<size_t>(list)], ParticleModifierFactory::create);
	for (int list = 0; list < EML_count; ++list)
		readList(reader, 1 + PML_count + list, counts[static_cast<size_t>(1 + PML_count + list)], m_emitterModifiers[static_cast<size_t>(list)], ParticleModifierFactory::create);

	// Leaves the version form and then the "EMIT" form entered above.
	reader.exitForm();
	reader.exitForm();
}

void ParticleAppearanceTemplate::ParticleEmitterTemplate::loadData(DataFileReadInterface & reader, Tag const version, std::array<int32, cms_numberOfCounts> & counts)
{
	reader.enterChunk(cms_emitterDataTag);
	// The field order here is the chunk layout; write keeps the same order.
	reader.readString(m_emitterName);
	m_startTime = reader.readFloat();
	m_loopDelay = reader.readFloat();
	m_lifetime = reader.readFloat();
	m_minimumEmitDistance = reader.readFloat();
	m_generationRate = reader.readFloat();
	m_maximumNumberOfLoops = reader.readInt32();
	m_maximumNumberOfParticles = reader.readInt32();
	m_oneShot = reader.readBool();
	// In 0013 files a true flag reads as emitter space and false as world space. The object space
	// exists only from 0014 on.
	if (version == cms_emitterVersion0014)
		m_particleSpace = reader.readInt8();
	else
		m_particleSpace = reader.readBool() ? PS_emitter : PS_world;
	m_initialVelocityInLocalSpace = reader.readBool();
	m_multiplyAlphaByNormal = reader.readBool();
	m_alphaNormalCutoff = reader.readFloat();
	m_multiplyColorByNormal = reader.readBool();
	m_colorNormalCutoff = reader.readFloat();
	m_tileTrailUvs = reader.readBool();
	m_particlesOutliveEmitter = reader.readBool();

	// The orientation is a quaternion with w first.
	Vector const position = DataFileUtilities::readVector(reader);
	float const w = reader.readFloat();
	float const x = reader.readFloat();
	float const y = reader.readFloat();
	float const z = reader.readFloat();
	// The file stores w first, but Quaternion takes x, y, z, w.
	m_transform = Transform(position, Quaternion(x, y, z, w));

	m_particleType = reader.readInt32();
	m_particleOrientation = reader.readInt32();
	m_particleOriginLocation = reader.readInt32();
	reader.readString(m_hardpointName);

	CrcString shaderTemplateName;
	reader.readString(shaderTemplateName);
	// An empty name leaves the shader template empty; validate warns about that later.
	if (!shaderTemplateName.isEmpty())
		m_shaderTemplate = ShaderTemplateList::fetch(shaderTemplateName);

	CrcString objectTemplateName;
	reader.readString(objectTemplateName);
	if (!objectTemplateName.isEmpty())
		m_objectTemplate = ObjectTemplateList::fetch(objectTemplateName);

	// Only a particle effect may stand for a particle's collision.
	CrcString collisionTemplateName;
	reader.readString(collisionTemplateName);
	// Cleared first, so a name that fails the check below leaves no collision template.
	m_collisionTemplate.reset();
	if (!collisionTemplateName.isEmpty())
	{
		std::shared_ptr<AppearanceTemplate const> const collisionTemplate = AppearanceTemplateList::fetch(collisionTemplateName);
		// A name that resolves to nothing, or to a template that is not a particle appearance, is
		// dropped with a warning.
		if (collisionTemplate && collisionTemplate->asParticleAppearanceTemplate())
			m_collisionTemplate = collisionTemplate;
		else
			WARNING(true, ("CollisionTemplate (%s) loaded from (%s) must be a particle appearance!", collisionTemplateName.getString(), reader.getFileName().getString()));
	}

	Particle & prototype = *m_prototypeParticle;
	prototype.position = DataFileUtilities::readVector(reader);
	prototype.velocity = DataFileUtilities::readVector(reader);
	prototype.acceleration = DataFileUtilities::readVector(reader);
	prototype.size = DataFileUtilities::readVector(reader);
	// Colour is not stored in the file; every prototype starts opaque white.
	prototype.color = FloatArgb(1.0f, 1.0f, 1.0f, 1.0f);
	prototype.lifetime = reader.readFloat();

	// Read in the order of cms_countNames.
	for (int32 & count : counts)
		count = reader.readInt32();

	CrcString imageAtlasName;
	reader.readString(imageAtlasName);
	if (!imageAtlasName.isEmpty())
		m_imageAtlas = ImageAtlasList::fetch(imageAtlasName);
	// The image id is read even when no atlas is named.
	reader.readString(m_imageId);
	reader.exitChunk();
}

// A limit beyond what one batch draws, and a negative limit or rate, are data faults the
// simulation must not inherit.
void ParticleAppearanceTemplate::ParticleEmitterTemplate::checkLimits(CrcString const & fileName)
{
	// Example: a file limit of -3 becomes 0, and a limit above the ceiling becomes the ceiling.
	// Each change is logged with the file and emitter name.
	int const ceiling = ParticleAppearanceTemplate::cms_maximumNumberOfParticlesPerEmitter;
	if (m_maximumNumberOfParticles > ceiling)
	{
		WARNING(true, ("ParticleEmitterTemplate: %s emitter \"%s\": maximumNumberOfParticles %d is above %d, clamped to it", fileName.getString(), printable(m_emitterName).c_str(), m_maximumNumberOfParticles, ceiling));
		m_maximumNumberOfParticles = ceiling;
	}
	else if (m_maximumNumberOfParticles < 0)
	{
		WARNING(true, ("ParticleEmitterTemplate: %s emitter \"%s\": maximumNumberOfParticles %d is negative, read as 0", fileName.getString(), printable(m_emitterName).c_str(), m_maximumNumberOfParticles));
		m_maximumNumberOfParticles = 0;
	}
	// Written as a negated >= so that NaN, for which every comparison is false, is also caught.
	// Both -2 and NaN become 0.
	if (!(m_generationRate >= 0.0f))
	{
		WARNING(true, ("ParticleEmitterTemplate: %s emitter \"%s\": generationRate %g is negative or not a number, read as 0", fileName.getString(), printable(m_emitterName).c_str(), static_cast<double>(m_generationRate)));
		m_generationRate = 0.0f;
	}
}

// Always writes version 0014, so a 0013 file written back stores the particle space as an int8.
void ParticleAppearanceTemplate::ParticleEmitterTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_emitterTag);
	writer.insertForm(cms_emitterVersion0014);
	writer.insertChunk(cms_emitterDataTag);
	writer.writeString(m_emitterName, "emitterName");
	writer.writeFloat(m_startTime, "startTime");
	writer.writeFloat(m_loopDelay, "loopDelay");
	writer.writeFloat(m_lifetime, "lifetime");
	writer.writeFloat(m_minimumEmitDistance, "minimumEmitDistance");
	writer.writeFloat(m_generationRate, "generationRate");
	writer.writeInt32(m_maximumNumberOfLoops, "maximumNumberOfLoops");
	writer.writeInt32(m_maximumNumberOfParticles, "maximumNumberOfParticles");
	writer.writeBool(m_oneShot, "oneShot");
	// One byte, the width the 0014 reader expects.
	writer.writeInt8(static_cast<int8>(m_particleSpace), "particleSpace");
	writer.writeBool(m_initialVelocityInLocalSpace, "initialVelocityInLocalSpace");
	writer.writeBool(m_multiplyAlphaByNormal, "multiplyAlphaByNormal");
	writer.writeFloat(m_alphaNormalCutoff, "alphaNormalCutoff");
	writer.writeBool(m_multiplyColorByNormal, "multiplyColorByNormal");
	writer.writeFloat(m_colorNormalCutoff, "colorNormalCutoff");
	writer.writeBool(m_tileTrailUvs, "tileTrailUvs");
	writer.writeBool(m_particlesOutliveEmitter, "particlesOutliveEmitter");

	DataFileUtilities::writeVector(writer, m_transform.getPosition(), "position");
	// Written w first, the order loadData reads it.
	Quaternion const orientation = m_transform.getRotation();
	writer.writeFloat(orientation.w, "orientation.w");
	writer.writeFloat(orientation.x, "orientation.x");
	writer.writeFloat(orientation.y, "orientation.y");
	writer.writeFloat(orientation.z, "orientation.z");

	writer.writeInt32(m_particleType, "particleType");
	writer.writeInt32(m_particleOrientation, "particleOrientation");
	writer.writeInt32(m_particleOriginLocation, "particleOriginLocation");
	writer.writeString(m_hardpointName, "hardpointName");
	// Resources are stored by name; unset ones become empty names.
	writer.writeString(getResourceName(m_shaderTemplate), "shaderTemplate");
	writer.writeString(getResourceName(m_objectTemplate), "objectTemplate");
	writer.writeString(getResourceName(m_collisionTemplate), "collisionTemplate");

	// The prototype's colour is not written, matching loadData, which always sets it to white.
	Particle const & prototype = *m_prototypeParticle;
	DataFileUtilities::writeVector(writer, prototype.position, "bp.position");
	DataFileUtilities::writeVector(writer, prototype.velocity, "bp.velocity");
	DataFileUtilities::writeVector(writer, prototype.acceleration, "bp.acceleration");
	DataFileUtilities::writeVector(writer, prototype.size, "bp.size");
	writer.writeFloat(prototype.lifetime, "bp.lifetime");

	// Counts are the current list sizes, so forms that create dropped at load are gone from the
	// rewritten file.
	writer.writeInt32(static_cast<int32>(m_deathCriteria.size()), cms_countNames[0]);
	for (int list = 0; list < PML_count; ++list)
		writer.writeInt32(static_cast<int32>(m_particleModifiers[static_cast<size_t>(list)].size()), cms_countNames[1 + list]);
	for (int list = 0; list < EML_count; ++list)
		writer.writeInt32(static_cast<int32>(m_emitterModifiers[static_cast<size_t>(list)].size()), cms_countNames[1 + PML_count + list]);

	writer.writeString(getResourceName(m_imageAtlas), "image atlas");
	writer.writeString(m_imageId, "image id");
	writer.exitChunk();

	// The forms follow the chunk in the same order as the counts: death criteria, particle lists,
	// emitter lists.
	for (std::shared_ptr<ParticleDeathCriteria const> const & deathCriteria : m_deathCriteria)
		ParticleDeathCriteriaFactory::write(*deathCriteria, writer);
	for (ModifierList const & modifiers : m_particleModifiers)
		for (std::shared_ptr<ParticleModifier> const & modifier : modifiers)
			ParticleModifierFactory::write(*modifier, writer);
	for (ModifierList const & modifiers : m_emitterModifiers)
		for (std::shared_ptr<ParticleModifier> const & modifier : modifiers)
			ParticleModifierFactory::write(*modifier, writer);

	writer.exitForm();
	writer.exitForm();
}

// Stops at the first missing piece. A missing shader warns and returns; a missing atlas returns
// silently. Otherwise the image id is checked against the atlas, and the shader's MAIN texture is
// compared with the atlas texture.
void ParticleAppearanceTemplate::ParticleEmitterTemplate::validate(CrcString const & ownerName) const
{
	char const * const owner = ownerName.getString();
	std::string const emitter = printable(m_emitterName);
	if (!m_shaderTemplate)
	{
		WARNING(true, ("ParticleAppearanceTemplate::validate(%s): emitter \"%s\": shader template not set", owner, emitter.c_str()));
		return;
	}
	if (!m_imageAtlas)
		return;

	IconValidator::validate(m_imageAtlas->getName().getStdString(), m_imageId.getStdString(), CrcString(m_emitterName));

	char const * const shaderName = m_shaderTemplate->getName().getString();
	std::shared_ptr<TextureTemplate const> const mainTexture = m_shaderTemplate->findTextureTemplate(cms_emitterMainTextureTag);
	if (!mainTexture)
	{
		WARNING(true, ("ParticleAppearanceTemplate::validate(%s): emitter \"%s\": shader template %s has no MAIN texture", owner, emitter.c_str(), shaderName));
		return;
	}
	std::shared_ptr<Texture> const & atlasTexture = m_imageAtlas->getTexture();
	// An atlas without a texture compares as the empty name, so the warning fires unless the main
	// texture's name is also empty.
	CrcString const & atlasTextureName = atlasTexture ? atlasTexture->getName() : CrcString::empty;
	WARNING(mainTexture->getName() != atlasTextureName, ("ParticleAppearanceTemplate::validate(%s): emitter \"%s\": shader template %s does not use texture from %s", owner, emitter.c_str(), shaderName, atlasTextureName.getString()));
}

ParticleAppearanceTemplate const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getAppearanceTemplate() const
{
	return m_appearanceTemplate;
}

std::string const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getEmitterName() const
{
	return m_emitterName;
}

float ParticleAppearanceTemplate::ParticleEmitterTemplate::getStartTime() const
{
	return m_startTime;
}

float ParticleAppearanceTemplate::ParticleEmitterTemplate::getLoopDelay() const
{
	return m_loopDelay;
}

float ParticleAppearanceTemplate::ParticleEmitterTemplate::getLifetime() const
{
	return m_lifetime;
}

float ParticleAppearanceTemplate::ParticleEmitterTemplate::getMaximumTimeStep() const
{
	return cms_maximumTimeStep;
}

float ParticleAppearanceTemplate::ParticleEmitterTemplate::getMinimumEmitDistance() const
{
	return m_minimumEmitDistance;
}

float ParticleAppearanceTemplate::ParticleEmitterTemplate::getGenerationRate() const
{
	return m_generationRate;
}

int ParticleAppearanceTemplate::ParticleEmitterTemplate::getMaximumNumberOfLoops() const
{
	return m_maximumNumberOfLoops;
}

int ParticleAppearanceTemplate::ParticleEmitterTemplate::getMaximumNumberOfParticles() const
{
	return m_maximumNumberOfParticles;
}

bool ParticleAppearanceTemplate::ParticleEmitterTemplate::hasMinimumEmitDistance() const
{
	// A distance of 0 or less means no minimum.
	return m_minimumEmitDistance > 0.0f;
}

bool ParticleAppearanceTemplate::ParticleEmitterTemplate::isLoopingForever() const
{
	// Any negative loop count loops forever; 0 does not.
	return m_maximumNumberOfLoops < 0;
}

bool ParticleAppearanceTemplate::ParticleEmitterTemplate::hasUnlimitedLifetime() const
{
	// Any negative lifetime is unlimited; a lifetime of 0 is not.
	return m_lifetime < 0.0f;
}

bool ParticleAppearanceTemplate::ParticleEmitterTemplate::isOneShot() const
{
	return m_oneShot;
}

int ParticleAppearanceTemplate::ParticleEmitterTemplate::getParticleSpace() const
{
	return m_particleSpace;
}

bool ParticleAppearanceTemplate::ParticleEmitterTemplate::isInitialVelocityInLocalSpace() const
{
	return m_initialVelocityInLocalSpace;
}

bool ParticleAppearanceTemplate::ParticleEmitterTemplate::isMultiplyAlphaByNormal() const
{
	return m_multiplyAlphaByNormal;
}

float ParticleAppearanceTemplate::ParticleEmitterTemplate::getAlphaNormalCutoff() const
{
	return m_alphaNormalCutoff;
}

bool ParticleAppearanceTemplate::ParticleEmitterTemplate::isMultiplyColorByNormal() const
{
	return m_multiplyColorByNormal;
}

float ParticleAppearanceTemplate::ParticleEmitterTemplate::getColorNormalCutoff() const
{
	return m_colorNormalCutoff;
}

bool ParticleAppearanceTemplate::ParticleEmitterTemplate::isTileTrailUvs() const
{
	return m_tileTrailUvs;
}

bool ParticleAppearanceTemplate::ParticleEmitterTemplate::isParticlesOutliveEmitter() const
{
	return m_particlesOutliveEmitter;
}

Transform const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getTransform() const
{
	return m_transform;
}

int ParticleAppearanceTemplate::ParticleEmitterTemplate::getParticleType() const
{
	return m_particleType;
}

int ParticleAppearanceTemplate::ParticleEmitterTemplate::getParticleOrientation() const
{
	return m_particleOrientation;
}

int ParticleAppearanceTemplate::ParticleEmitterTemplate::getParticleOriginLocation() const
{
	return m_particleOriginLocation;
}

CrcString const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getHardpointName() const
{
	return m_hardpointName;
}

std::shared_ptr<ShaderTemplate const> const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getShaderTemplate() const
{
	return m_shaderTemplate;
}

std::shared_ptr<ObjectTemplate const> const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getObjectTemplate() const
{
	return m_objectTemplate;
}

std::shared_ptr<AppearanceTemplate const> const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getCollisionTemplate() const
{
	return m_collisionTemplate;
}

Particle const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getPrototypeParticle() const
{
	return *m_prototypeParticle;
}

ParticleAppearanceTemplate::ParticleEmitterTemplate::DeathCriteriaList const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getDeathCriteria() const
{
	return m_deathCriteria;
}

ParticleAppearanceTemplate::ParticleEmitterTemplate::ModifierList const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getParticleModifiers(ParticleModifierList const list) const
{
	// An index outside 0..PML_count-1 is fatal rather than read out of bounds.
	FATAL(list < 0 || list >= PML_count, ("ParticleEmitterTemplate::getParticleModifiers: list %d out of range", static_cast<int>(list)));
	return m_particleModifiers[static_cast<size_t>(list)];
}

ParticleAppearanceTemplate::ParticleEmitterTemplate::ModifierList const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getEmitterModifiers(EmitterModifierList const list) const
{
	// An index outside 0..EML_count-1 is fatal.
	FATAL(list < 0 || list >= EML_count, ("ParticleEmitterTemplate::getEmitterModifiers: list %d out of range", static_cast<int>(list)));
	return m_emitterModifiers[static_cast<size_t>(list)];
}

std::shared_ptr<ImageAtlas const> const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getImageAtlas() const
{
	return m_imageAtlas;
}

CrcString const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getImageId() const
{
	return m_imageId;
}

Rectangle2d const & ParticleAppearanceTemplate::ParticleEmitterTemplate::getUvRectangle() const
{
	return m_uvRectangle;
}

// Declared const, but it changes the prototype through its pointer. Every later read through
// getPrototypeParticle sees the new lifetime.
void ParticleAppearanceTemplate::ParticleEmitterTemplate::setPrototypeLifetime(float const lifetime) const
{
	m_prototypeParticle->lifetime = lifetime;
}
