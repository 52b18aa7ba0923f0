#ifndef INCLUDED_PositionFromShapeParticleModifier_H
#define INCLUDED_PositionFromShapeParticleModifier_H

#include "shared/data/Tag.h"
#include "shared/particle/ParticleModifier.h"

class DataFileReadInterface;
class Shape;

// Places a particle, or its emitter (relative to the appearance), at a random point of a
// shape drawn from the appearance's generator; the list's value is not used.
//
//   FORM "PSPM" > FORM "0000" > FORM "SHAP" (ShapeFactory)
class PositionFromShapeParticleModifier : public ParticleModifier
{
public:
	static Tag const cms_tag;

	// Registers "PSPM" as "position from shape" with ParticleModifierFactory; the ExitChain
	// unregisters it under "PositionFromShapeParticleModifier".
	static void install();
	static std::shared_ptr<ParticleModifier> create();
	static std::shared_ptr<ParticleModifier> create(DataFileReadInterface & reader);

	// A default sphere: points within 1 of the origin.
	PositionFromShapeParticleModifier();
	// An empty shape (only code makes one) leaves particles and emitters where they are.
	explicit PositionFromShapeParticleModifier(std::shared_ptr<Shape> const & shape);
	~PositionFromShapeParticleModifier() override;

	void apply(Particle & particle, float value) const override;
	void apply(ParticleEmitter & emitter, float value) const override;
	char const * getTypeName() const override;
	bool preservesPosition() const override;
	// The copy owns a copy of the shape.
	std::shared_ptr<ParticleModifier> clone() const override;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void write(DataFileWriteInterface & writer) const override;

	std::shared_ptr<Shape const> getShape() const;

private:
	static void remove();

	std::shared_ptr<Shape> m_shape;
};

#endif
