/*
 * Sets a particle's position, or its emitter's, to a random point of one held shape, drawn with
 * the emitter's random generator. The shape comes from ShapeFactory in every case: read from a
 * nested form by create(reader), decoded under the label "shape", or a default sphere from the
 * plain constructor. write produces the same form nesting that create(reader) enters. install
 * registers both create overloads under one tag and queues remove on the exit chain.
 */
#include "shared/particle/PositionFromShapeParticleModifier.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleModifierFactory.h"
#include "shared/particle/ShapeFactory.h"
#include "shared/particle/SphereShape.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace PositionFromShapeParticleModifierNamespace
{
	Tag const cms_positionFromShapeVersion = makeTag("0000");
	char const * const cms_positionFromShapeLabel = "shape";
}

using namespace PositionFromShapeParticleModifierNamespace;

Tag const PositionFromShapeParticleModifier::cms_tag = makeTag("PSPM");

void PositionFromShapeParticleModifier::install()
{
	ParticleModifierFactory::registerModifier(cms_tag, "position from shape", create, create);
	ExitChain::add(PositionFromShapeParticleModifier::remove, "PositionFromShapeParticleModifier");
}

void PositionFromShapeParticleModifier::remove()
{
	ParticleModifierFactory::unregisterModifier(cms_tag);
}

std::shared_ptr<ParticleModifier> PositionFromShapeParticleModifier::create()
{
	return std::make_shared<PositionFromShapeParticleModifier>();
}

std::shared_ptr<ParticleModifier> PositionFromShapeParticleModifier::create(DataFileReadInterface & reader)
{
	// The version is a form here, not a chunk.
	reader.enterForm(cms_tag);
	// Any other tag is handed to DataFileUtilities to report, and the form of the expected version
	// is entered after that.
	if (reader.getCurrentTag() != cms_positionFromShapeVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_positionFromShapeVersion);
	// The shape reads its own nested form; the two exitForm calls then close the version form and
	// the "PSPM" form, in that order.
	std::shared_ptr<Shape> const shape = ShapeFactory::create(reader);
	reader.exitForm();
	reader.exitForm();
	return std::make_shared<PositionFromShapeParticleModifier>(shape);
}

PositionFromShapeParticleModifier::PositionFromShapeParticleModifier() :
	PositionFromShapeParticleModifier(std::make_shared<SphereShape>())
{
}

PositionFromShapeParticleModifier::PositionFromShapeParticleModifier(std::shared_ptr<Shape> const & shape) :
	ParticleModifier(),
	m_shape(shape)
{
}

PositionFromShapeParticleModifier::~PositionFromShapeParticleModifier() = default;

void PositionFromShapeParticleModifier::apply(Particle & particle, float) const
{
	// A particle without an emitter has no generator to draw from, so it stays where it is, as it
	// does with no shape.
	if (m_shape && particle.emitter)
		particle.position = m_shape->getRandomPoint(particle.emitter->getRandomGenerator());
}

void PositionFromShapeParticleModifier::apply(ParticleEmitter & emitter, float) const
{
	if (m_shape)
		emitter.setPosition(m_shape->getRandomPoint(emitter.getRandomGenerator()));
}

char const * PositionFromShapeParticleModifier::getTypeName() const
{
	return "PositionFromShape";
}

bool PositionFromShapeParticleModifier::preservesPosition() const
{
	// False because both apply overloads overwrite the position whenever there is a shape.
	return false;
}

std::shared_ptr<ParticleModifier> PositionFromShapeParticleModifier::clone() const
{
	// The shape is cloned, so changing the copy's shape leaves this one alone; an empty shape
	// stays empty.
	return std::make_shared<PositionFromShapeParticleModifier>(m_shape ? m_shape->clone() : std::shared_ptr<Shape>());
}

void PositionFromShapeParticleModifier::encode(DataEncoder & encoder) const
{
	// With no shape nothing is encoded under the label; decode hands m_shape to ShapeFactory under
	// the same label.
	if (m_shape)
		ShapeFactory::encode(encoder, *m_shape, cms_positionFromShapeLabel);
}

void PositionFromShapeParticleModifier::decode(DataEncoder const & encoder)
{
	ShapeFactory::decode(encoder, m_shape, cms_positionFromShapeLabel);
}

void PositionFromShapeParticleModifier::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_positionFromShapeVersion);
	// Both forms are written even without a shape, so the nesting matches what create(reader)
	// enters.
	if (m_shape)
		ShapeFactory::write(*m_shape, writer);
	writer.exitForm();
	writer.exitForm();
}

// The shape itself, shared and read-only, not a copy.
std::shared_ptr<Shape const> PositionFromShapeParticleModifier::getShape() const
{
	return m_shape;
}
