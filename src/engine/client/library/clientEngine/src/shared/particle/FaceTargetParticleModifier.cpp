/*
 * Rotates a particle's orientation, or the emitter's rotation, so that its local +z axis points at
 * a world point chosen by findPoint. That point is the emitter's target or, with faceAimPoint set,
 * the aim-point query's answer. The single setting goes to the editor encoding and to a "0000"
 * chunk in the data file.
 */
#include "shared/particle/FaceTargetParticleModifier.h"

#include "shared/particle/GetAimPointQuery.h"
#include "shared/particle/Particle.h"
#include "shared/particle/ParticleAppearance.h"
#include "shared/particle/ParticleEmitter.h"

#include "shared/data/DataEncoder.h"
#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"
#include "shared/object/Object.h"

bool FaceTargetParticleModifier::findPoint(ParticleEmitter const & emitter, Vector & point) const
{
	// Without faceAimPoint, the result is simply whether the emitter has a target.
	if (!faceAimPoint)
		return emitter.getTargetPosition(point);
	// Facing the aim point always succeeds. With no owner or no root object, the point stays
	// default-constructed.
	point = Vector();
	if (Object * const owner = emitter.getAppearance().getOwner())
		if (std::shared_ptr<Object> const root = owner->getRootObject())
			point = GetAimPointQuery::query(*root);
	return true;
}

void FaceTargetParticleModifier::apply(Particle & particle, float) const
{
	Vector point;
	if (!particle.emitter || !findPoint(*particle.emitter, point))
		return;
	// The world point is brought into particle space before the direction from the particle's
	// position is taken.
	Vector const toPoint = particle.emitter->worldToParticleSpace(point) - particle.position;
	Vector const forward = particle.orientation.rotateVector(Vector(0.0f, 0.0f, 1.0f));
	// Pre-multiplying applies the turn on top of the current orientation. A limit of pi lets any
	// turn finish in one step.
	particle.orientation = Quaternion::getRotationBetween(forward, toPoint, Math::cms_pi) * particle.orientation;
}

void FaceTargetParticleModifier::apply(ParticleEmitter & emitter, float) const
{
	Vector point;
	if (!findPoint(emitter, point))
		return;
	Transform const & transform = emitter.getTransform();
	// The emitter's position is in its owner's space, so the point is moved there before
	// subtracting.
	Vector const toPoint = emitter.getOwnerToWorld().rotateTranslate_p2l(point) - transform.getPosition();
	emitter.setRotation(Quaternion::getRotationBetween(transform.getAxisK(), toPoint, Math::cms_pi) * transform.getRotation());
}

void FaceTargetParticleModifier::encode(DataEncoder & encoder) const
{
	encoder.setBoolean("face aim point", faceAimPoint);
}

void FaceTargetParticleModifier::decode(DataEncoder const & encoder)
{
	// Whether the field was found is ignored.
	static_cast<void>(encoder.getBoolean("face aim point", faceAimPoint));
}

void FaceTargetParticleModifier::load(DataFileReadInterface & reader)
{
	// An empty "FTPM" form leaves faceAimPoint as it is, false by default.
	if (reader.isAtEndOfForm())
		return;
	enterVersionChunk(reader, makeTag("0000"));
	faceAimPoint = reader.readBool();
	reader.exitChunk();
}

void FaceTargetParticleModifier::save(DataFileWriteInterface & writer) const
{
	writer.insertChunk(makeTag("0000"));
	writer.writeBool(faceAimPoint, "faceAimPoint");
	writer.exitChunk();
}
