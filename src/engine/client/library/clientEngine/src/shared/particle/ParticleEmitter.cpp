/*
 * Runs one emitter of a particle appearance. Each alter cuts the frame into sub-steps. Each step
 * moves the emitter by its modifiers, births particles and applies the elapsed-time modifiers;
 * then the per-frame particle modifiers, death checks and bounds run once over all particles.
 * Particles are raw pointers owned by the emitter and deleted on removal, restart and destruction.
 * Events on the owner switch generation and scale its rate, events on the root set a target or
 * swap the object template, and the owner tree's data source supplies the camera. Positions are
 * stored in world, owner-object or emitter space, and every transform choice follows that setting.
 */
#include "shared/particle/ParticleEmitter.h"

#include "shared/clientEffect/ParticleGenerationEvent.h"
#include "shared/clientEffect/ParticleGenerationRateMultiplierEvent.h"
#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/clientEffect/ParticleTargetObjectEvent.h"
#include "shared/clientEffect/ReplaceParticleEmitterObjectTemplateEvent.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/particle/Particle.h"
#include "shared/particle/ParticleAppearance.h"
#include "shared/particle/ParticleDeathCriteria.h"
#include "shared/particle/ParticleEmitterTemplate.h"
#include "shared/particle/ParticleModifier.h"
#include "shared/particle/RenderParticleBeamShaderPrimitive.h"
#include "shared/particle/RenderParticleSpriteShaderPrimitive.h"
#include "shared/particle/RenderParticleTrailShaderPrimitive.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/random/RandomGenerator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace ParticleEmitterNamespace
{
	typedef ParticleEmitter::EmitterTemplate EmitterTemplate;

	// Time beyond this many sub-steps in one frame is not simulated: a ramp-up or speed scale
	// read from a file must not make a frame endless.
	int const cms_maximumSubSteps = 1000;
	// The shortest sub-step computeStepSize returns, however fast the emitter moves against its
	// minimum emit distance.
	float const cms_smallestStep = 0.01f;
	// Radius of the bounds sphere around the origin when there are no particles.
	float const cms_emptyBoundsRadius = 0.1f;

	// The hardpoint name that, like an empty name, means no hardpoint.
	CrcString const & getNoHardpointName()
	{
		static CrcString const name("none");
		return name;
	}

	// Both the template's limit and later settings are kept between 0 and the appearance
	// template's per-emitter maximum. A negative limit becomes 0, and such an emitter emits
	// nothing.
	int clampParticleLimit(int const limit)
	{
		return std::clamp(limit, 0, ParticleAppearanceTemplate::cms_maximumNumberOfParticlesPerEmitter);
	}

	// Negative rates become zero. A rate that is not a number also fails the comparison and
	// becomes zero.
	float sanitizeRate(float const rate)
	{
		return rate >= 0.0f ? rate : 0.0f;
	}

	// Truncated toward zero; none for less than one or not a number; no more than an emitter
	// can hold.
	int toEmissionCount(float const wanted)
	{
		// The negated comparison sends NaN to the zero case as well as values below one, so 0.9
		// gives 0 and 2.7 gives 2.
		if (!(wanted >= 1.0f))
			return 0;
		float const ceiling = static_cast<float>(ParticleAppearanceTemplate::cms_maximumNumberOfParticlesPerEmitter);
		return wanted >= ceiling ? ParticleAppearanceTemplate::cms_maximumNumberOfParticlesPerEmitter : static_cast<int>(wanted);
	}

	// Adds whole loops, saturating at INT_MAX instead of overflowing. Fractions below one and NaN
	// add nothing. With loopCount 5 and loops 3.7 the count becomes 8.
	void addLoops(int & loopCount, float const loops)
	{
		if (!(loops >= 1.0f))
			return;
		float const room = static_cast<float>(INT_MAX - loopCount);
		loopCount = loops >= room ? INT_MAX : loopCount + static_cast<int>(loops);
	}

	bool isFiniteVector(Vector const & vector)
	{
		return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
	}

	// The shortest turn of +z onto the direction; none for a direction too short to tell.
	Quaternion turnFromForward(Vector const & direction)
	{
		return Quaternion::getRotationBetween(Vector::unitZ, direction, Math::cms_pi);
	}

	// A distance that is not a number counts as the farthest: the sort needs a strict order.
	float getSortDistance(Particle const & particle, Vector const & point)
	{
		// Squared distances keep the order of plain distances without taking a square root.
		float const distance = particle.position.magnitudeBetweenSquared(point);
		return std::isnan(distance) ? std::numeric_limits<float>::infinity() : distance;
	}

	// Every modifier in the list, in list order, gets the same value.
	void applyParticleModifiers(EmitterTemplate::ModifierList const & modifiers, Particle & particle, float const value)
	{
		for (std::shared_ptr<ParticleModifier> const & modifier : modifiers)
			modifier->apply(particle, value);
	}

	void applyEmitterModifiers(EmitterTemplate::ModifierList const & modifiers, ParticleEmitter & emitter, float const value)
	{
		for (std::shared_ptr<ParticleModifier> const & modifier : modifiers)
			modifier->apply(emitter, value);
	}

	// Returns the root parent when the object has one, else the object itself. root holds the
	// shared pointer, so the returned reference stays valid while the caller keeps root alive.
	Object & getRootOrSelf(Object & object, std::shared_ptr<Object> & root)
	{
		root = object.getRootParent();
		return root ? *root : object;
	}
}

using namespace ParticleEmitterNamespace;

// ======================================================================

void ParticleEmitter::joinBounds(Sphere & bounds, bool & noneYet, Vector const & centre, float const radius)
{
	// Non-finite centres or radii and negative radii are ignored, so one bad particle cannot spoil
	// the sphere. The first accepted sphere replaces bounds outright, and noneYet records that
	// this has happened.
	if (!isFiniteVector(centre) || !(radius >= 0.0f) || !std::isfinite(radius))
		return;
	if (noneYet)
	{
		bounds = Sphere(centre, radius);
		noneYet = false;
		return;
	}
	// The grow is tried on a copy, so bounds stays as it was when the joined sphere overflows.
	Sphere joined = bounds;
	joined.grow(Sphere(centre, radius));
	// Sums past the float range would leave the sphere unusable.
	if (isFiniteVector(joined.getCentre()) && std::isfinite(joined.getRadius()))
		bounds = joined;
}

// The rate and particle limit pass through the same sanitizing as their setters. The velocity
// starts along +y at unit speed, the last emit time at the template's start time, and the bounds
// as a unit sphere at the template's position until computeBounds first runs.
ParticleEmitter::ParticleEmitter(ParticleAppearance & appearance, EmitterTemplate const & emitterTemplate) :
	m_appearance(appearance),
	m_template(emitterTemplate),
	m_generationEnabled(true),
	m_transform(emitterTemplate.getTransform()),
	m_initialTransform(emitterTemplate.getTransform()),
	m_velocity(0.0f, 1.0f, 0.0f),
	m_acceleration(),
	m_initialSpeed(1.0f),
	m_motionVelocity(),
	m_age(0.0f),
	m_loopCount(0),
	m_lastEmitTime(emitterTemplate.getStartTime()),
	m_stopped(false),
	m_oneShotFired(false),
	m_alternateFlip(true),
	m_generationRate(sanitizeRate(emitterTemplate.getGenerationRate())),
	m_generationRateMultiplier(1.0f),
	m_maximumNumberOfParticles(clampParticleLimit(emitterTemplate.getMaximumNumberOfParticles())),
	m_previousWorldPosition(),
	m_previousOwnerToWorld(),
	m_bounds(emitterTemplate.getTransform().getPosition(), 1.0f),
	m_particles(),
	m_sortKeys(),
	m_replacementObjectTemplate(),
	m_renderPrimitive(),
	m_collisionAppearance(),
	m_targetIsLocation(false),
	m_targetObject(),
	m_targetLocation(),
	m_hasCamera(false),
	m_cameraTransform(),
	m_droppedEmissions(0),
	m_warnedDropped(false)
{
	Object * const owner = appearance.getOwner();

	// Made and kept; nothing plays it.
	if (std::shared_ptr<AppearanceTemplate const> const & collisionTemplate = emitterTemplate.getCollisionTemplate())
		m_collisionAppearance = collisionTemplate->createAppearance(owner);

	// Without a shader template there is no render primitive. needsUpdate, the drawing calls and
	// computeBounds all allow for a missing one.
	if (emitterTemplate.getShaderTemplate())
	{
		switch (emitterTemplate.getParticleType())
		{
		case EmitterTemplate::PT_sprite:
			m_renderPrimitive = std::make_shared<RenderParticleSpriteShaderPrimitive>(*this);
			break;
		case EmitterTemplate::PT_trail:
			m_renderPrimitive = std::make_shared<RenderParticleTrailShaderPrimitive>(*this);
			break;
		case EmitterTemplate::PT_beam:
			m_renderPrimitive = std::make_shared<RenderParticleBeamShaderPrimitive>(*this);
			break;
		default:
			// Objects draw themselves; other types draw nothing.
			break;
		}
	}

	// Generation events are subscribed on the owner present now. The destructor unsubscribes from
	// the owner present at that time.
	if (owner)
	{
		ParticleGenerationEvent::get().subscribe(*owner, this, &ParticleEmitter::onGenerationEvent);
		ParticleGenerationRateMultiplierEvent::get().subscribe(*owner, this, &ParticleEmitter::onGenerationRateMultiplierEvent);
	}
}

ParticleEmitter::~ParticleEmitter()
{
	if (Object * const owner = m_appearance.getOwner())
	{
		ParticleGenerationEvent::get().unsubscribe(*owner, this, &ParticleEmitter::onGenerationEvent);
		ParticleGenerationRateMultiplierEvent::get().unsubscribe(*owner, this, &ParticleEmitter::onGenerationRateMultiplierEvent);
	}
	// Particles are deleted before the primitive is detached. The primitive is a shared pointer
	// that addShaderPrimitives also hands out, so detachEmitter cuts its link back to this
	// emitter.
	destroyParticles();
	if (m_renderPrimitive)
		m_renderPrimitive->detachEmitter();
}

// ======================================================================

float ParticleEmitter::alter(float elapsedSeconds)
{
	// Returns -1 once the emitter is finished, otherwise 0. The camera is refreshed even when the
	// rest of the update is skipped.
	updateCamera();
	// A skipped update leaves the age, particles and bounds untouched for this frame.
	if (!needsUpdate())
		return isFinished() ? -1.0f : 0.0f;

	// Negative or NaN frame times count as no time.
	if (!(elapsedSeconds > 0.0f))
		elapsedSeconds = 0.0f;

	// Whole loops inside the frame are counted, not run.
	float const lifetime = m_template.getLifetime();
	// A repeating emitter with lifetime 2 given a 5 second frame adds 2 whole loops to the count
	// and simulates only the remaining 1 second.
	if (repeats() && lifetime > 0.0f)
	{
		addLoops(m_loopCount, std::floor(elapsedSeconds / lifetime));
		elapsedSeconds = std::fmod(elapsedSeconds, lifetime);
	}

	// An infinite frame time leaves fmod with NaN, which is caught here, so the sub-steps never
	// see a negative or NaN time.
	if (!(elapsedSeconds >= 0.0f))
		elapsedSeconds = 0.0f;

	Transform const ownerToWorld = getOwnerToWorld();
	float const stepSize = computeStepSize(elapsedSeconds, ownerToWorld);
	// With a 0.05 second step, at most 1000 steps cap the frame at 50 seconds.
	float const longest = stepSize * static_cast<float>(cms_maximumSubSteps);
	if (elapsedSeconds > longest)
		elapsedSeconds = longest;

	// A moving emitter with a minimum emit distance follows its owner's path between frames.
	bool const interpolate = m_template.hasMinimumEmitDistance();
	// Whole steps of stepSize run while another one fits below the frame, and the last step takes
	// the remainder, so the steps add up to elapsedSeconds. For 0.25 seconds and a 0.1 step they
	// are 0.1, 0.1 and 0.05.
	if (elapsedSeconds > stepSize)
	{
		float time = stepSize;
		// With interpolation, the owner transform is blended from the last frame's at the fraction
		// of the frame reached, so births follow the owner's path between frames.
		step(interpolate ? m_previousOwnerToWorld.interpolate(ownerToWorld, time / elapsedSeconds) : ownerToWorld, stepSize);
		while (time + stepSize < elapsedSeconds)
		{
			time += stepSize;
			step(interpolate ? m_previousOwnerToWorld.interpolate(ownerToWorld, time / elapsedSeconds) : ownerToWorld, stepSize);
		}
		// The last step always uses the owner's current transform.
		step(ownerToWorld, elapsedSeconds - time);
	}
	else
		step(ownerToWorld, elapsedSeconds);

	// Per-frame particle modifiers and death checks run once with the whole, possibly shortened,
	// frame time after all sub-steps.
	Transform const emitterToWorld = ownerToWorld.multiply(m_transform);
	// index advances only when the particle stays, because removeParticle puts another particle,
	// or the next one, at index.
	for (size_t index = 0; index < m_particles.size();)
	{
		Particle & particle = *m_particles[index];
		updateParticle(emitterToWorld, particle, elapsedSeconds);
		if (isDead(particle))
			removeParticle(index);
		else
			++index;
	}

	// Kept for the next frame's interpolation and step-size speed.
	m_previousOwnerToWorld = ownerToWorld;
	computeBounds();
	return isFinished() ? -1.0f : 0.0f;
}

// Starts the emitter over from age zero. Particles are destroyed, the position and motion go back
// to their start values, and the random and camera-distance emitter initializers run again on the
// emitter.
void ParticleEmitter::restart()
{
	m_stopped = false;
	m_age = 0.0f;
	m_loopCount = 0;
	m_oneShotFired = false;
	// placeAtHardpoint runs before the position reset. setPosition then puts the initial position
	// back, so with a hardpoint found only its rotation effect remains.
	placeAtHardpoint();
	destroyParticles();

	m_transform.setPosition(m_initialTransform.getPosition());
	m_velocity = Vector(0.0f, 1.0f, 0.0f);
	m_initialSpeed = 1.0f;
	m_motionVelocity = Vector::zero;

	RandomGenerator & random = getRandomGenerator();
	for (std::shared_ptr<ParticleModifier> const & modifier : m_template.getEmitterModifiers(EmitterTemplate::EML_emitterRandomInitializers))
		modifier->apply(*this, random.randomUnit());
	EmitterTemplate::ModifierList const & cameraInitializers = m_template.getEmitterModifiers(EmitterTemplate::EML_emitterDistanceToCameraInitializers);
	if (m_hasCamera && !cameraInitializers.empty())
		applyEmitterModifiers(cameraInitializers, *this, m_cameraTransform.getPosition().magnitudeBetween(getEmitterToWorld().getPosition()));
	// The speed the initializers left in the velocity becomes the initial speed. The transform
	// they left becomes the initial transform that later steps and loops return to.
	m_initialSpeed = m_velocity.magnitude();
	m_initialTransform = m_transform;
	m_acceleration = m_template.getPrototypeParticle().acceleration;

	// Taken now, so the first step measures motion and interpolates from the restart state.
	m_previousWorldPosition = getEmitterToWorld().getPosition();
	m_previousOwnerToWorld = getOwnerToWorld();
	m_lastEmitTime = m_template.getStartTime();
}

void ParticleEmitter::kill()
{
	// Stops emission only. Whether the emitter then finishes at once depends on whether its
	// particles outlive it, as in isFinished.
	m_stopped = true;
}

bool ParticleEmitter::isDoneEmitting() const
{
	// When the emitter does not loop for ever and allows 3 loops, emission ends once the loop
	// count reaches 3.
	return m_stopped || (!m_template.isLoopingForever() && m_loopCount >= m_template.getMaximumNumberOfLoops());
}

bool ParticleEmitter::isFinished() const
{
	// When particles outlive the emitter, finishing waits until the last particle is gone.
	return isDoneEmitting() && !(m_template.isParticlesOutliveEmitter() && !m_particles.empty());
}

bool ParticleEmitter::needsUpdate() const
{
	// The update is skipped only when every test fails: there are particles, a primitive exists
	// and was not drawn recently, the particles are in emitter space, the emitter is not stopped,
	// and it repeats or has an unlimited lifetime. An unseen emitter of that kind does not age.
	return m_particles.empty()
		|| !m_renderPrimitive
		|| m_renderPrimitive->wasDrawnRecently()
		|| m_template.getParticleSpace() != EmitterTemplate::PS_emitter
		|| m_stopped
		|| !(repeats() || m_template.hasUnlimitedLifetime());
}

bool ParticleEmitter::wasRecentlyDrawn() const
{
	// An emitter without a primitive counts as drawn.
	return !m_renderPrimitive || m_renderPrimitive->wasDrawnRecently();
}

void ParticleEmitter::placeInWorld()
{
	// Takes the current transforms as the previous ones, so the next step's motion velocity and
	// interpolation start from where the emitter is now.
	m_previousOwnerToWorld = getOwnerToWorld();
	m_previousWorldPosition = getEmitterToWorld().getPosition();
}

void ParticleEmitter::subscribeToTargetEvents(Object & root)
{
	// The three events are subscribed on the given root. unsubscribeFromTargetEvents takes them
	// off the root it is given.
	ParticleTargetLocationEvent::get().subscribe(root, this, &ParticleEmitter::onTargetLocationEvent);
	ParticleTargetObjectEvent::get().subscribe(root, this, &ParticleEmitter::onTargetObjectEvent);
	ReplaceParticleEmitterObjectTemplateEvent::get().subscribe(root, this, &ParticleEmitter::onReplaceObjectTemplateEvent);
}

void ParticleEmitter::unsubscribeFromTargetEvents(Object & root)
{
	ParticleTargetLocationEvent::get().unsubscribe(root, this, &ParticleEmitter::onTargetLocationEvent);
	ParticleTargetObjectEvent::get().unsubscribe(root, this, &ParticleEmitter::onTargetObjectEvent);
	ReplaceParticleEmitterObjectTemplateEvent::get().unsubscribe(root, this, &ParticleEmitter::onReplaceObjectTemplateEvent);
}

void ParticleEmitter::emitAt(Transform const & ownerToWorld)
{
	// At the limit the emission is only counted for reportDroppedEmissions. Nothing is queued for
	// later.
	if (static_cast<int>(m_particles.size()) >= m_maximumNumberOfParticles)
	{
		++m_droppedEmissions;
		return;
	}
	Particle * const particle = createParticle(ownerToWorld);
	// The particle's initial orientation is turned by the owner's rotation, and its current
	// orientation starts from there.
	particle->initialOrientation = ownerToWorld.getRotation() * particle->initialOrientation;
	particle->orientation = particle->initialOrientation;
	m_particles.push_back(particle);
	// Bounds are recomputed at once, so the new particle is covered before the next alter.
	computeBounds();
}

void ParticleEmitter::reportDroppedEmissions()
{
	// Warns at most once per emitter, and only after something was dropped. The count keeps
	// growing afterwards but is not reported again.
	if (m_droppedEmissions == 0 || m_warnedDropped)
		return;
	m_warnedDropped = true;
	WARNING(true, ("ParticleEmitter: %s emitter \"%s\": %lld emissions asked beyond its limit of %d particles were dropped", m_appearance.getAppearanceTemplateName().getString(), StringUtilities::makePrintable(m_template.getEmitterName()).c_str(), static_cast<long long>(m_droppedEmissions), m_maximumNumberOfParticles));
}

// ======================================================================

void ParticleEmitter::prepareShaderPrimitives(CameraView const & view, std::shared_ptr<Extent const> const & extent)
{
	// Nothing is prepared for an empty or finished emitter, or one without a primitive. The
	// primitive gets the particle-space-to-world transform to place the particles.
	if (!m_particles.empty() && !isFinished() && m_renderPrimitive)
		m_renderPrimitive->update(view, getParticleSpaceToWorld(), extent);
}

void ParticleEmitter::addShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives) const
{
	// Uses the same test as prepareShaderPrimitives.
	if (!m_particles.empty() && !isFinished() && m_renderPrimitive)
		primitives.push_back(m_renderPrimitive);
}

void ParticleEmitter::sortParticlesByDistance(Vector const & point)
{
	// Each particle's distance once, not at every comparison; the kept buffer takes no memory a frame.
	m_sortKeys.clear();
	for (Particle * const particle : m_particles)
		m_sortKeys.emplace_back(getSortDistance(*particle, point), particle);
	// Sorted farthest first, with NaN distances treated as infinity and so placed first. The
	// particle list is then rewritten in that order.
	std::sort(m_sortKeys.begin(), m_sortKeys.end(), [](SortKey const & left, SortKey const & right) { return left.first > right.first; });
	for (size_t i = 0; i < m_sortKeys.size(); ++i)
		m_particles[i] = m_sortKeys[i].second;
}

// ======================================================================

ParticleAppearance & ParticleEmitter::getAppearance() const
{
	return m_appearance;
}

ParticleEmitter::EmitterTemplate const & ParticleEmitter::getEmitterTemplate() const
{
	return m_template;
}

// The generator belongs to the appearance, not to the emitter.
RandomGenerator & ParticleEmitter::getRandomGenerator() const
{
	return m_appearance.getRandomGenerator();
}

int ParticleEmitter::getParticleSpace() const
{
	return m_template.getParticleSpace();
}

ParticleEmitter::Particles const & ParticleEmitter::getParticles() const
{
	return m_particles;
}

std::shared_ptr<RenderParticleShaderPrimitive> const & ParticleEmitter::getRenderPrimitive() const
{
	return m_renderPrimitive;
}

std::shared_ptr<Appearance> const & ParticleEmitter::getCollisionAppearance() const
{
	return m_collisionAppearance;
}

Transform const & ParticleEmitter::getTransform() const
{
	return m_transform;
}

// Setters used by emitter modifiers during a step. When a hardpoint is found, placeAtHardpoint
// replaces the whole transform at each step; without one it restores only the rotation.
void ParticleEmitter::setTransform(Transform const & transform)
{
	m_transform = transform;
}

void ParticleEmitter::setPosition(Vector const & position)
{
	m_transform.setPosition(position);
}

void ParticleEmitter::setRotation(Quaternion const & rotation)
{
	m_transform.setRotation(rotation);
}

Transform const & ParticleEmitter::getInitialTransform() const
{
	return m_initialTransform;
}

Vector const & ParticleEmitter::getVelocity() const
{
	return m_velocity;
}

void ParticleEmitter::setVelocity(Vector const & velocity)
{
	m_velocity = velocity;
}

Vector const & ParticleEmitter::getAcceleration() const
{
	return m_acceleration;
}

void ParticleEmitter::setAcceleration(Vector const & acceleration)
{
	m_acceleration = acceleration;
}

float ParticleEmitter::getInitialSpeed() const
{
	return m_initialSpeed;
}

void ParticleEmitter::setInitialSpeed(float const initialSpeed)
{
	m_initialSpeed = initialSpeed;
}

Vector const & ParticleEmitter::getMotionVelocity() const
{
	return m_motionVelocity;
}

float ParticleEmitter::getAge() const
{
	return m_age;
}

int ParticleEmitter::getLoopCount() const
{
	return m_loopCount;
}

bool ParticleEmitter::isGenerationEnabled() const
{
	return m_generationEnabled;
}

float ParticleEmitter::getGenerationRateMultiplier() const
{
	return m_generationRateMultiplier;
}

float ParticleEmitter::getGenerationRate() const
{
	return m_generationRate;
}

void ParticleEmitter::setGenerationRate(float const generationRate)
{
	// Same sanitizing as the constructor: negative or NaN becomes zero.
	m_generationRate = sanitizeRate(generationRate);
}

int ParticleEmitter::getMaximumNumberOfParticles() const
{
	return m_maximumNumberOfParticles;
}

void ParticleEmitter::setMaximumNumberOfParticles(int const maximumNumberOfParticles)
{
	// Clamped like the template value. Lowering the limit does not remove living particles; it
	// only stops new ones.
	m_maximumNumberOfParticles = clampParticleLimit(maximumNumberOfParticles);
}

std::shared_ptr<ObjectTemplate const> const & ParticleEmitter::getReplacementObjectTemplate() const
{
	return m_replacementObjectTemplate;
}

bool ParticleEmitter::hasCamera() const
{
	return m_hasCamera;
}

Transform const & ParticleEmitter::getCameraTransform() const
{
	return m_cameraTransform;
}

void ParticleEmitter::setCameraTransform(Transform const & cameraToWorld)
{
	// Once a camera is set, hasCamera stays true. Nothing here clears it.
	m_cameraTransform = cameraToWorld;
	m_hasCamera = true;
}

Sphere const & ParticleEmitter::getBounds() const
{
	return m_bounds;
}

// ======================================================================

Transform const & ParticleEmitter::getOwnerToWorld() const
{
	Object const * const owner = m_appearance.getOwner();
	// Without an owner, the emitter acts as if its owner sat at the world origin.
	return owner ? owner->getTransform_o2w() : Transform::identity;
}

Transform ParticleEmitter::getEmitterToWorld() const
{
	return getOwnerToWorld().multiply(m_transform);
}

Transform ParticleEmitter::getParticleSpaceToWorld() const
{
	// Maps the space particles are stored in to the world: identity for world space, the owner for
	// object space, and the emitter inside the owner for any other value.
	switch (m_template.getParticleSpace())
	{
	case EmitterTemplate::PS_world:
		return Transform::identity;
	case EmitterTemplate::PS_object:
		return getOwnerToWorld();
	default:
		return getEmitterToWorld();
	}
}

Vector ParticleEmitter::worldToParticleSpace(Vector const & point) const
{
	// p2l takes a world point into particle space. The two methods below use l2p to go the other
	// way.
	return getParticleSpaceToWorld().rotateTranslate_p2l(point);
}

Vector ParticleEmitter::particleSpaceToWorld(Vector const & point) const
{
	return getParticleSpaceToWorld().rotateTranslate_l2p(point);
}

Vector ParticleEmitter::particleSpaceDirectionToWorld(Vector const & direction) const
{
	return getParticleSpaceToWorld().rotate_l2p(direction);
}

bool ParticleEmitter::hasTarget() const
{
	// A destroyed target object no longer counts. A location target stays until an object event
	// replaces it.
	return m_targetIsLocation || !m_targetObject.expired();
}

bool ParticleEmitter::getTargetPosition(Vector & position) const
{
	if (m_targetIsLocation)
	{
		position = m_targetLocation;
		return true;
	}
	std::shared_ptr<Object> const target = m_targetObject.lock();
	if (!target)
		return false;
	// An object target is taken at the world centre of its sphere.
	position = target->getSphereCenter_w();
	return true;
}

// ======================================================================

void ParticleEmitter::onGenerationEvent(bool const enabled)
{
	m_generationEnabled = enabled;
}

void ParticleEmitter::onGenerationRateMultiplierEvent(float const multiplier)
{
	// The multiplier is taken as given, unlike the rate. A negative product gives a count of zero
	// in emit.
	m_generationRateMultiplier = multiplier;
}

void ParticleEmitter::onTargetLocationEvent(Vector const & location)
{
	m_targetIsLocation = true;
	// Setting a location drops any object target.
	m_targetObject.reset();
	m_targetLocation = location;
}

void ParticleEmitter::onTargetObjectEvent(std::shared_ptr<Object> const & target)
{
	m_targetIsLocation = false;
	m_targetObject = target;
}

void ParticleEmitter::onReplaceObjectTemplateEvent(CrcString const & emitterName, CrcString const & objectTemplateName)
{
	// Only the emitter with the matching template name takes the replacement. It applies to
	// objects created afterwards, not to living ones.
	if (emitterName.getStdString() == m_template.getEmitterName())
		m_replacementObjectTemplate = ObjectTemplateList::fetch(objectTemplateName);
}

// ======================================================================

// Loops for ever with a limited lifetime, or loops more than once.
bool ParticleEmitter::repeats() const
{
	// A template allowing two or more loops repeats. A single loop repeats only when it loops for
	// ever with a limited lifetime.
	return (m_template.isLoopingForever() && !m_template.hasUnlimitedLifetime()) || m_template.getMaximumNumberOfLoops() > 1;
}

// The data source's camera, when the owner's tree has one.
void ParticleEmitter::updateCamera()
{
	// With no owner, no data source or no camera, the last camera transform and hasCamera are left
	// as they were.
	Object * const owner = m_appearance.getOwner();
	if (!owner)
		return;
	std::shared_ptr<Object> root;
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = GetClientDataInterfaceQuery::query(getRootOrSelf(*owner, root));
	if (!clientData)
		return;
	std::shared_ptr<Object> const camera = clientData->getCameraObject();
	if (camera)
		setCameraTransform(camera->getTransform_o2w());
}

// The hardpoint in the owner's space, searched on the owner's root object.
bool ParticleEmitter::findHardpoint(Transform & hardpointInOwner) const
{
	CrcString const & name = m_template.getHardpointName();
	Object * const owner = m_appearance.getOwner();
	if (!owner || name.isEmpty() || name == getNoHardpointName())
		return false;
	std::shared_ptr<Object> const rootObject = owner->getRootObject();
	Object & searched = rootObject ? *rootObject : *owner;
	std::shared_ptr<Object> hardpointOwner;
	Transform hardpoint;
	bool dynamic = false;
	if (!searched.findHardpoint(name, hardpointOwner, hardpoint, dynamic))
		return false;
	// A hardpoint without an owning object is taken as already in world space. The result is
	// brought into the owner's space through the inverse of the owner-to-world transform.
	Transform const hardpointToWorld = hardpointOwner ? hardpointOwner->getTransform_o2w().multiply(hardpoint) : hardpoint;
	hardpointInOwner = getOwnerToWorld().multiplyInverse(hardpointToWorld);
	return true;
}

// At the hardpoint when there is one; otherwise only the rotation goes back to the initial
// one, so that rotation modifiers work from it each sub-step while moves accumulate.
void ParticleEmitter::placeAtHardpoint()
{
	Transform hardpointInOwner;
	// The initial transform is applied inside the hardpoint, so its offset and rotation count from
	// the hardpoint.
	if (findHardpoint(hardpointInOwner))
		m_transform = hardpointInOwner.multiply(m_initialTransform);
	else
		m_transform.setAxes(m_initialTransform.getAxisI(), m_initialTransform.getAxisJ(), m_initialTransform.getAxisK());
}

// Without a minimum emit distance the step is the template's maximum. Otherwise the step shrinks
// so the emitter covers about that distance per step. With a maximum step of 0.1, a speed of 20
// and a minimum distance of 0.5, 0.1 × 20 = 2 exceeds 0.5, so the step becomes 0.5 / 20 = 0.025,
// never below 0.01.
float ParticleEmitter::computeStepSize(float const elapsedSeconds, Transform const & ownerToWorld) const
{
	float const maximumStep = m_template.getMaximumTimeStep();
	if (!m_template.hasMinimumEmitDistance())
		return maximumStep;

	Vector previous = m_previousOwnerToWorld.getPosition();
	Vector current = ownerToWorld.getPosition();
	Transform hardpointInOwner;
	// With a hardpoint, the speed is that of the hardpoint's point, which moves differently from
	// the owner's origin when the owner turns.
	if (findHardpoint(hardpointInOwner))
	{
		previous = m_previousOwnerToWorld.rotateTranslate_l2p(hardpointInOwner.getPosition());
		current = ownerToWorld.rotateTranslate_l2p(hardpointInOwner.getPosition());
	}
	// Zero elapsed time gives zero speed, which keeps the maximum step.
	float const speed = elapsedSeconds > 0.0f ? previous.magnitudeBetween(current) / elapsedSeconds : 0.0f;
	float const minimumEmitDistance = m_template.getMinimumEmitDistance();
	if (maximumStep * speed > minimumEmitDistance)
		return std::max(minimumEmitDistance / speed, cms_smallestStep);
	return maximumStep;
}

// Ages the emitter and ends a loop once the age passes the lifetime. With loops left, the age
// restarts at zero and the next emit window opens at the loop delay. The loop count goes up either
// way, and that count is what ends emission in isDoneEmitting.
void ParticleEmitter::step(Transform const & ownerToWorld, float const elapsedSeconds)
{
	m_age += elapsedSeconds;
	float const lifetime = m_template.getLifetime();
	// A negative lifetime is unlimited and never ends a loop.
	if (lifetime >= 0.0f && m_age > lifetime)
	{
		if (m_template.isLoopingForever() || m_loopCount + 1 < m_template.getMaximumNumberOfLoops())
		{
			m_age = 0.0f;
			// The rate-based count in emit then measures from the loop delay, when emission
			// resumes.
			m_lastEmitTime = m_template.getLoopDelay();
			m_oneShotFired = false;
			placeAtHardpoint();
		}
		addLoops(m_loopCount, 1.0f);
	}

	// The emitter stage.
	Transform const startTransform = m_transform;
	placeAtHardpoint();
	applyEmitterModifiers(m_template.getEmitterModifiers(EmitterTemplate::EML_emitterElapsedTimeModifiers), *this, elapsedSeconds);
	// Emitter-age modifiers get the age as a fraction of the lifetime, from getEmitterAgeValue.
	applyEmitterModifiers(m_template.getEmitterModifiers(EmitterTemplate::EML_emitterEmitterAgeModifiers), *this, getEmitterAgeValue());
	EmitterTemplate::ModifierList const & cameraModifiers = m_template.getEmitterModifiers(EmitterTemplate::EML_emitterDistanceToCameraModifiers);
	if (m_hasCamera && !cameraModifiers.empty())
		applyEmitterModifiers(cameraModifiers, *this, m_cameraTransform.getPosition().magnitudeBetween(ownerToWorld.rotateTranslate_l2p(m_transform.getPosition())));

	Vector const worldPosition = ownerToWorld.rotateTranslate_l2p(m_transform.getPosition());
	// The motion velocity is the world move since the last step divided by its time, turned into
	// the emitter's own axes. A zero-length step keeps the last value.
	if (elapsedSeconds > 0.0f)
		m_motionVelocity = m_transform.rotate_p2l(ownerToWorld.rotate_p2l((worldPosition - m_previousWorldPosition) / elapsedSeconds));

	if (m_generationEnabled && !isDoneEmitting())
		emit(ownerToWorld, startTransform, worldPosition);
	// Updated even when nothing was emitted, so the next step's move and distance check start from
	// here.
	m_previousWorldPosition = worldPosition;

	// The elapsed-time stage.
	EmitterTemplate::ModifierList const & elapsedTimeModifiers = m_template.getParticleModifiers(EmitterTemplate::PML_elapsedTimeModifiers);
	for (size_t index = 0; index < m_particles.size();)
	{
		Particle & particle = *m_particles[index];
		// A particle whose age is still negative after aging is skipped: no reset, no modifiers
		// and no death check.
		particle.age += elapsedSeconds;
		if (particle.age < 0.0f)
		{
			++index;
			continue;
		}
		// The reset comes before previousPosition is taken, and the elapsed-time modifiers then
		// work from the reset values.
		particle.resetToInitialValues();
		particle.previousPosition = particle.position;
		applyParticleModifiers(elapsedTimeModifiers, particle, elapsedSeconds);
		if (isDead(particle))
			removeParticle(index);
		else
			++index;
	}
}

// Works out how many particles this step births and creates them along the emitter's move.
void ParticleEmitter::emit(Transform const & ownerToWorld, Transform const & startTransform, Vector const & worldPosition)
{
	float const lifetime = m_template.getLifetime();
	// The first loop waits for the start time and later loops for the loop delay. Emission happens
	// only strictly after that and, with a limited lifetime, strictly before its end.
	float const windowStart = m_loopCount == 0 ? m_template.getStartTime() : m_template.getLoopDelay();
	if (!(m_age > windowStart) || !(lifetime < 0.0f || m_age < lifetime))
		return;

	int const numberOfParticles = static_cast<int>(m_particles.size());
	bool const oneShot = m_template.isOneShot();
	// A one-shot emitter fires only while it has no particles. The others stop at the particle
	// limit.
	if (oneShot ? numberOfParticles != 0 : numberOfParticles >= m_maximumNumberOfParticles)
		return;

	int count = 0;
	if (oneShot)
	{
		// A one-shot fires the whole limit once per loop. step clears m_oneShotFired at each new
		// loop.
		count = m_oneShotFired ? 0 : m_maximumNumberOfParticles;
		m_oneShotFired = true;
	}
	else
	{
		// The rate count covers the time since the last emission: 0.35 seconds at 10 per second
		// with multiplier 1 gives 3. Below one particle the time keeps adding up. On emission the
		// leftover fraction is dropped, because m_lastEmitTime jumps to the age.
		count = toEmissionCount((m_age - m_lastEmitTime) * m_generationRate * m_generationRateMultiplier);
		if (m_template.hasMinimumEmitDistance())
		{
			float const distance = m_previousWorldPosition.magnitudeBetween(worldPosition);
			float const minimumEmitDistance = m_template.getMinimumEmitDistance();
			// A move of at least the minimum distance births at least one particle per such
			// distance: 1.2 units with a minimum of 0.5 gives at least 2.
			if (distance >= minimumEmitDistance)
				count = std::max(count, toEmissionCount(distance / minimumEmitDistance));
		}
	}
	if (count < 1)
		return;

	// Births are spread along the emitter's move in this sub-step.
	m_lastEmitTime = m_age;
	Transform const endTransform = m_transform;
	bool const trail = m_template.getParticleType() == EmitterTemplate::PT_trail;
	// The loop also stops at the particle limit, so count is only an upper bound.
	for (int index = 0; index < count && static_cast<int>(m_particles.size()) < m_maximumNumberOfParticles; ++index)
	{
		// Birth i of n is placed at fraction (i + 0.5) / n of the move, so 2 births land at 0.25
		// and 0.75.
		m_transform = startTransform.interpolate(endTransform, (static_cast<float>(index) + 0.5f) / static_cast<float>(count));
		Particle * const particle = createParticle(ownerToWorld);
		if (trail)
		{
			// A trail that did not move would fold onto itself.
			if (!m_particles.empty() && particle->position == m_particles.back()->position)
			{
				// A skipped particle is deleted here, because only particles pushed into the list
				// are owned and freed later.
				delete particle;
				continue;
			}
			// A trail particle takes the emitter's world rotation as its initial orientation.
			particle->initialOrientation = ownerToWorld.multiply(m_transform).getRotation();
		}
		m_particles.push_back(particle);
	}
	// The emitter is left where the modifiers put it.
	m_transform = endTransform;
}

// Returns a new particle the caller owns until it is pushed into m_particles. It starts from the
// template's prototype and runs the random, emitter-age and camera-distance initializers. Size and
// velocity are then scaled by the appearance's size scale, and the position (and, with local
// velocity, the velocity) is moved into particle space. Initial values are saved last.
Particle * ParticleEmitter::createParticle(Transform const & ownerToWorld)
{
	Particle * const particle = new Particle(m_template.getPrototypeParticle(), this);
	// Consecutive particles alternate this flag, starting with true after construction.
	particle->alternate = m_alternateFlip;
	m_alternateFlip = !m_alternateFlip;

	bool const objectParticle = m_template.getParticleType() == EmitterTemplate::PT_object;
	if (objectParticle)
		createObject(*particle);

	RandomGenerator & random = getRandomGenerator();
	for (std::shared_ptr<ParticleModifier> const & modifier : m_template.getParticleModifiers(EmitterTemplate::PML_randomInitializers))
		modifier->apply(*particle, random.randomUnit());
	applyParticleModifiers(m_template.getParticleModifiers(EmitterTemplate::PML_ageInitializers), *particle, getEmitterAgeValue());
	EmitterTemplate::ModifierList const & cameraInitializers = m_template.getParticleModifiers(EmitterTemplate::PML_distanceToCameraInitializers);
	if (m_hasCamera && !cameraInitializers.empty())
		applyParticleModifiers(cameraInitializers, *particle, m_cameraTransform.getPosition().magnitudeBetween(ownerToWorld.rotateTranslate_l2p(m_transform.getPosition())));

	float const sizeScale = m_template.getAppearanceTemplate().getSizeScale();
	particle->size *= sizeScale;
	particle->velocity *= sizeScale;

	bool const localVelocity = m_template.isInitialVelocityInLocalSpace();
	// Emitter-space particles keep their emitter-space values. Object space needs only the emitter
	// transform; world space also needs the owner's.
	switch (m_template.getParticleSpace())
	{
	case EmitterTemplate::PS_world:
		particle->position = ownerToWorld.rotateTranslate_l2p(m_transform.rotateTranslate_l2p(particle->position));
		if (localVelocity)
			particle->velocity = ownerToWorld.rotate_l2p(m_transform.rotate_l2p(particle->velocity));
		break;
	case EmitterTemplate::PS_object:
		particle->position = m_transform.rotateTranslate_l2p(particle->position);
		if (localVelocity)
			particle->velocity = m_transform.rotate_l2p(particle->velocity);
		break;
	default:
		break;
	}

	if (particle->object)
	{
		Quaternion rotation = particle->orientation;
		// In mode 2 the object is turned so its +z points along the velocity, before its own
		// orientation is applied.
		if (m_template.getParticleOrientation() == 2)
			rotation = turnFromForward(particle->velocity) * rotation;
		Transform const placed(particle->position, rotation);
		switch (m_template.getParticleSpace())
		{
		case EmitterTemplate::PS_world:
			particle->object->setTransform_o2p(placed);
			break;
		case EmitterTemplate::PS_object:
			particle->object->setTransform_o2p(ownerToWorld.multiply(placed));
			break;
		default:
			particle->object->setTransform_o2p(ownerToWorld.multiply(m_transform).multiply(placed));
			break;
		}
	}

	// Saved last, so the resets in step go back to this placed and initialized state.
	particle->saveInitialValues();
	return particle;
}

// The game object of a particle drawn as an object, in the owner's graphics world and with
// the data source of the owner's tree; none without an object template.
void ParticleEmitter::createObject(Particle & particle) const
{
	// A replacement template from the event takes priority over the template's own object
	// template.
	std::shared_ptr<ObjectTemplate const> const & objectTemplate = m_replacementObjectTemplate ? m_replacementObjectTemplate : m_template.getObjectTemplate();
	if (!objectTemplate)
		return;
	std::shared_ptr<Object> const object = objectTemplate->createObject();
	if (!object)
		return;

	Object * const owner = m_appearance.getOwner();
	std::shared_ptr<ClientDataProperty::ClientDataInterface> clientData;
	if (owner)
	{
		std::shared_ptr<GraphicsWorld> const graphicsWorld = GetGraphicsWorldQuery::query(*owner);
		if (graphicsWorld)
			object->addNotification(graphicsWorld->getObjectNotification(), true);
		std::shared_ptr<Object> root;
		clientData = GetClientDataInterfaceQuery::query(getRootOrSelf(*owner, root));
	}
	// The object gets a data property and the owner tree's data source. Without an owner, the
	// event is fired with an empty one.
	ClientDataProperty::addIfMissing(*object);
	ClientDataProperty::getSetClientDataInterfaceEvent().fire(*object, clientData);
	object->addToWorld();
	particle.object = object;
}

// Runs the per-frame particle modifiers with the whole frame's time, then moves an object
// particle's object to the particle's place.
void ParticleEmitter::updateParticle(Transform const & emitterToWorld, Particle & particle, float const elapsedSeconds)
{
	EmitterTemplate::ModifierList const & particleAgeModifiers = m_template.getParticleModifiers(EmitterTemplate::PML_particleAgeModifiers);
	if (!particleAgeModifiers.empty())
		applyParticleModifiers(particleAgeModifiers, particle, particle.lifetime > 0.0f ? particle.age / particle.lifetime : particle.age);
	applyParticleModifiers(m_template.getParticleModifiers(EmitterTemplate::PML_emitterAgeModifiers), particle, getEmitterAgeValue());

	EmitterTemplate::ModifierList const & distanceModifiers = m_template.getParticleModifiers(EmitterTemplate::PML_distanceModifiers);
	if (!distanceModifiers.empty())
	{
		float distance = 0.0f;
		// Measures the distance from the emitter's position in each space. In emitter space that
		// position is the origin, so the distance is the magnitude.
		switch (m_template.getParticleSpace())
		{
		case EmitterTemplate::PS_world:
			distance = particle.position.magnitudeBetween(emitterToWorld.getPosition());
			break;
		case EmitterTemplate::PS_object:
			distance = particle.position.magnitudeBetween(m_transform.getPosition());
			break;
		default:
			distance = particle.position.magnitude();
			break;
		}
		applyParticleModifiers(distanceModifiers, particle, distance);
	}

	EmitterTemplate::ModifierList const & distanceToCameraModifiers = m_template.getParticleModifiers(EmitterTemplate::PML_distanceToCameraModifiers);
	EmitterTemplate::ModifierList const & angleToCameraModifiers = m_template.getParticleModifiers(EmitterTemplate::PML_angleToCameraModifiers);
	if (m_hasCamera && (!distanceToCameraModifiers.empty() || !angleToCameraModifiers.empty()))
	{
		// The camera distance and angle are measured at the previous position.
		Vector const point = particleSpaceToWorld(particle.previousPosition);
		Vector const toCamera = m_cameraTransform.getPosition() - point;
		float const distance = toCamera.magnitude();
		applyParticleModifiers(distanceToCameraModifiers, particle, distance);
		if (distance > 0.0f && !angleToCameraModifiers.empty())
		{
			Vector direction = particle.velocity;
			// A zero velocity uses +z for the angle.
			if (!direction.normalize())
				direction = Vector::unitZ;
			// The absolute cosine between the line to the camera and the motion: 1 along the line
			// of sight, 0 across it.
			applyParticleModifiers(angleToCameraModifiers, particle, std::fabs((toCamera / distance).dot(particleSpaceDirectionToWorld(direction))));
		}
	}

	if (particle.object)
	{
		// The object's alter result is ignored. Its lifetime follows the particle's.
		static_cast<void>(particle.object->alter(elapsedSeconds));
		Quaternion rotation = particle.orientation;
		int const orientationMode = m_template.getParticleOrientation();
		if (orientationMode == 2)
		{
			rotation = turnFromForward(particle.velocity) * rotation;
			// Kept upright: never upside down against the object's last frame, nor the world's.
			if (rotation.getAxisJ().dot(particle.object->getTransform_o2w().getAxisJ()) < 0.0f)
				rotation.rotate(Vector::unitZ, Math::cms_pi);
			if (rotation.getAxisJ().y < 0.0f)
				rotation.rotate(Vector::unitZ, Math::cms_pi);
		}
		// In mode 1, with a camera, the object is turned by the camera's rotation.
		if (orientationMode == 1 && m_hasCamera)
			rotation = m_cameraTransform.getRotation() * rotation;
		Transform const placed(particle.position, rotation);
		switch (m_template.getParticleSpace())
		{
		case EmitterTemplate::PS_world:
			particle.object->setTransform_o2p(placed);
			break;
		case EmitterTemplate::PS_object:
			particle.object->setTransform_o2p(getOwnerToWorld().multiply(placed));
			break;
		default:
			particle.object->setTransform_o2p(emitterToWorld.multiply(placed));
			break;
		}
	}
}

bool ParticleEmitter::isDead(Particle const & particle) const
{
	// Reaching the lifetime kills first. Otherwise any of the template's death criteria can.
	if (particle.age >= particle.lifetime)
		return true;
	for (std::shared_ptr<ParticleDeathCriteria const> const & criterion : m_template.getDeathCriteria())
		if (criterion->isDead(particle))
			return true;
	return false;
}

// Trails keep birth order; the others let the last particle take the place.
void ParticleEmitter::removeParticle(size_t const index)
{
	// For trails, erasing shifts later particles down. For the rest, removal takes constant time
	// but changes the order.
	Particle * const particle = m_particles[index];
	if (m_template.getParticleType() == EmitterTemplate::PT_trail)
		m_particles.erase(m_particles.begin() + static_cast<std::ptrdiff_t>(index));
	else
	{
		m_particles[index] = m_particles.back();
		m_particles.pop_back();
	}
	// The particle is deleted only after it is out of the list.
	delete particle;
}

void ParticleEmitter::destroyParticles()
{
	for (Particle * const particle : m_particles)
		delete particle;
	m_particles.clear();
}

void ParticleEmitter::computeBounds()
{
	// Without particles the small sphere at the origin is the start.
	Sphere bounds(Vector::zero, cms_emptyBoundsRadius);
	// noneYet starts false for an empty emitter, so a target grows the small origin sphere instead
	// of replacing it. With particles, the first one replaces that sphere.
	bool noneYet = !m_particles.empty();
	for (Particle const * const particle : m_particles)
		joinBounds(bounds, noneYet, particle->position, particle->size.magnitude());
	// The target in particle space, where the bounds are (a beam reaches it).
	Vector target;
	if (getTargetPosition(target))
		joinBounds(bounds, noneYet, worldToParticleSpace(target), 0.0f);
	m_bounds = bounds;
	// The primitive is given the same bounds.
	if (m_renderPrimitive)
		m_renderPrimitive->setBounds(m_bounds);
}

// The emitter's age over its lifetime; the age itself for an unlimited lifetime.
float ParticleEmitter::getEmitterAgeValue() const
{
	float const lifetime = m_template.getLifetime();
	// With lifetime 4, age 1 gives 0.25. A negative, unlimited lifetime passes the age unchanged.
	return lifetime < 0.0f ? m_age : m_age / lifetime;
}
