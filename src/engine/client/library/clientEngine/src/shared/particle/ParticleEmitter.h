#ifndef INCLUDED_ParticleEmitter_H
#define INCLUDED_ParticleEmitter_H

#include "shared/particle/ParticleAppearanceTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/Sphere.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include <memory>
#include <utility>
#include <vector>

class Appearance;
class CameraView;
class Extent;
class Object;
class ObjectTemplate;
class Particle;
class ParticleAppearance;
class Quaternion;
class RandomGenerator;
class RenderParticleShaderPrimitive;
class ShaderPrimitive;

// The running stream of one emitter template inside one ParticleAppearance: it owns the live
// particles, decides each frame how many are born and where, runs the template's modifier
// lists and death criteria over them in a fixed order, follows its hardpoint, its target and
// the camera, keeps the stream's bounding sphere and owns the render primitive that draws it.
//
// A frame (alter) is cut into sub-steps of at most 0.1 s (finer, down to 0.01 s, for a moving
// emitter with a minimum emit distance, so that particles are laid along its path). Each
// sub-step ages the emitter and runs its loops, runs the emitter modifiers, emits what the
// rate (or the one-shot burst) asks within the emission window, then runs the elapsed-time
// modifiers and the death check on every particle. After the sub-steps every particle gets
// the age, distance and camera modifiers of the frame and the death check again.
//
// Particles live in the template's particle space: 0 the emitter's transform, 1 the owning
// object, 2 the world. Births stop at the maximum number of particles, which is held to
// 0..ParticleAppearanceTemplate::cms_maximumNumberOfParticlesPerEmitter; emissions beyond it,
// also those asked for one by one (emitAt), are dropped, with one warning per emitter.
//
// Events on the owner: "ParticleGenerationEvent" (bool: emission on or off) and
// "ParticleGenerationRateMultiplierEvent" (float), from construction to destruction; on the
// owner's root parent while the appearance is in the world (subscribeToTargetEvents):
// "ParticleTargetLocationEvent", "ParticleTargetObjectEvent" and
// "ReplaceParticleEmitterObjectTemplateEvent" (the emitter's name, an object template name:
// object particles of that emitter are made from that template).
class ParticleEmitter
{
public:
	typedef ParticleAppearanceTemplate::ParticleEmitterTemplate EmitterTemplate;
	// Owned; in birth order, which trails keep and draw through (sprites sort them).
	typedef std::vector<Particle *> Particles;

	ParticleEmitter(ParticleAppearance & appearance, EmitterTemplate const & emitterTemplate);
	~ParticleEmitter();
	ParticleEmitter(ParticleEmitter const &) = delete;
	ParticleEmitter & operator=(ParticleEmitter const &) = delete;

	// One frame of the already scaled time; -1 when the emitter is finished after it, else 0.
	float alter(float elapsedSeconds);
	// From the start: at the hardpoint, no particles, the emitter initializers run anew.
	void restart();
	// Stops emitting; live particles run out their lifetimes.
	void kill();
	// Stopped, or every loop done.
	bool isDoneEmitting() const;
	// Done emitting, and no particles left that outlive the emitter.
	bool isFinished() const;
	// False for an emitter-space stream that runs on and was not drawn in this frame or the
	// one before: it is not simulated until it is drawn again.
	bool needsUpdate() const;
	// The primitive was drawn in this frame or the one before; true without a primitive.
	bool wasRecentlyDrawn() const;
	// Takes the owner's place as the start of its motion, so that a newly placed emitter sees
	// no jump.
	void placeInWorld();
	void subscribeToTargetEvents(Object & root);
	void unsubscribeFromTargetEvents(Object & root);
	// One particle now, born as the owner were at the transform; the rate does not limit it,
	// the maximum number of particles does (beyond it the emission is dropped and counted).
	void emitAt(Transform const & ownerToWorld);
	// Warns once per emitter with the number of emissions dropped so far, when there are any.
	void reportDroppedEmissions();

	// The renderer's hooks: the primitive brought up to date for the view with the transform
	// from particle space to the world, and appended; each only while there are particles and
	// the emitter is not finished.
	void prepareShaderPrimitives(CameraView const & view, std::shared_ptr<Extent const> const & extent);
	void addShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives) const;
	// Farthest first from the point, by squared distance.
	void sortParticlesByDistance(Vector const & point);

	ParticleAppearance & getAppearance() const;
	EmitterTemplate const & getEmitterTemplate() const;
	// The appearance's generator, which every particle and emitter of it draws from in turn.
	RandomGenerator & getRandomGenerator() const;
	int getParticleSpace() const;
	Particles const & getParticles() const;
	// Empty for an emitter that draws nothing (no shader, or a type without a primitive).
	std::shared_ptr<RenderParticleShaderPrimitive> const & getRenderPrimitive() const;
	// Empty unless made at construction from the template's collision template.
	std::shared_ptr<Appearance> const & getCollisionAppearance() const;

	// Emitter to owner; the emitter modifiers change it.
	Transform const & getTransform() const;
	void setTransform(Transform const & transform);
	void setPosition(Vector const & position);
	// The axes from the rotation; the position stays.
	void setRotation(Quaternion const & rotation);
	Transform const & getInitialTransform() const;
	Vector const & getVelocity() const;
	void setVelocity(Vector const & velocity);
	Vector const & getAcceleration() const;
	void setAcceleration(Vector const & acceleration);
	float getInitialSpeed() const;
	void setInitialSpeed(float initialSpeed);
	// The emitter's own world motion, in emitter space.
	Vector const & getMotionVelocity() const;
	// Seconds into the current loop.
	float getAge() const;
	int getLoopCount() const;
	bool isGenerationEnabled() const;
	float getGenerationRateMultiplier() const;
	float getGenerationRate() const;
	// Stores 0 for a negative value (or one that is not a number).
	void setGenerationRate(float generationRate);
	int getMaximumNumberOfParticles() const;
	// Held to 0..ParticleAppearanceTemplate::cms_maximumNumberOfParticlesPerEmitter.
	void setMaximumNumberOfParticles(int maximumNumberOfParticles);
	// Empty unless "ReplaceParticleEmitterObjectTemplateEvent" named this emitter.
	std::shared_ptr<ObjectTemplate const> const & getReplacementObjectTemplate() const;
	bool hasCamera() const;
	// Camera to world, from the data source's camera or the view last drawn.
	Transform const & getCameraTransform() const;
	void setCameraTransform(Transform const & cameraToWorld);
	// Particle space; a sphere of radius 0.1 at the origin without particles.
	Sphere const & getBounds() const;

	// Grows the bounds to hold the sphere (or makes them it, while there are none yet); a
	// sphere or a result that is not finite leaves them as they are.
	static void joinBounds(Sphere & bounds, bool & noneYet, Vector const & centre, float radius);

	// The owner object's object-to-world; the identity without an owner.
	Transform const & getOwnerToWorld() const;
	Transform getEmitterToWorld() const;
	Transform getParticleSpaceToWorld() const;
	Vector worldToParticleSpace(Vector const & point) const;
	Vector particleSpaceToWorld(Vector const & point) const;
	Vector particleSpaceDirectionToWorld(Vector const & direction) const;
	// A target location, or a target object that still lives.
	bool hasTarget() const;
	// The world position of the target; false without one.
	bool getTargetPosition(Vector & position) const;

private:
	void onGenerationEvent(bool enabled);
	void onGenerationRateMultiplierEvent(float multiplier);
	void onTargetLocationEvent(Vector const & location);
	void onTargetObjectEvent(std::shared_ptr<Object> const & target);
	void onReplaceObjectTemplateEvent(CrcString const & emitterName, CrcString const & objectTemplateName);

	bool repeats() const;
	void updateCamera();
	bool findHardpoint(Transform & hardpointInOwner) const;
	void placeAtHardpoint();
	float computeStepSize(float elapsedSeconds, Transform const & ownerToWorld) const;
	void step(Transform const & ownerToWorld, float elapsedSeconds);
	void emit(Transform const & ownerToWorld, Transform const & startTransform, Vector const & worldPosition);
	Particle * createParticle(Transform const & ownerToWorld);
	void createObject(Particle & particle) const;
	void updateParticle(Transform const & emitterToWorld, Particle & particle, float elapsedSeconds);
	bool isDead(Particle const & particle) const;
	void removeParticle(size_t index);
	void destroyParticles();
	void computeBounds();
	float getEmitterAgeValue() const;

	ParticleAppearance & m_appearance;
	EmitterTemplate const & m_template;
	bool m_generationEnabled;
	Transform m_transform;
	Transform m_initialTransform;
	Vector m_velocity;
	Vector m_acceleration;
	float m_initialSpeed;
	Vector m_motionVelocity;
	float m_age;
	int m_loopCount;
	float m_lastEmitTime;
	bool m_stopped;
	bool m_oneShotFired;
	bool m_alternateFlip;
	float m_generationRate;
	float m_generationRateMultiplier;
	int m_maximumNumberOfParticles;
	Vector m_previousWorldPosition;
	Transform m_previousOwnerToWorld;
	Sphere m_bounds;
	Particles m_particles;
	typedef std::pair<float, Particle *> SortKey;
	std::vector<SortKey> m_sortKeys;
	std::shared_ptr<ObjectTemplate const> m_replacementObjectTemplate;
	std::shared_ptr<RenderParticleShaderPrimitive> m_renderPrimitive;
	std::shared_ptr<Appearance> m_collisionAppearance;
	bool m_targetIsLocation;
	std::weak_ptr<Object> m_targetObject;
	Vector m_targetLocation;
	bool m_hasCamera;
	Transform m_cameraTransform;
	int64 m_droppedEmissions;
	bool m_warnedDropped;
};

#endif
