/*
 * Pulls the motion toward, or pushes it away from, a point chosen by locationMode.
 * getPointPosition resolves that point in the emitter's particle space on each move: from the
 * settings, from a camera ray through a UI control's centre, or from the emitter's target. move
 * then adds attraction to the velocity and may blend the position toward a set distance. load
 * reads three file versions, and only in camera mode does it fetch the page and cache the
 * control's rectangle, which getCameraPoint later uses. save always writes the newest layout.
 */
#include "shared/particle/PointFieldParticleModifier.h"

#include "shared/particle/ParticleAppearance.h"

#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataEncoder.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/Frustum.h"
#include "shared/object/Object.h"
#include "shared/random/Random.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include <cmath>
#include <vector>

namespace PointFieldParticleModifierNamespace
{
	// These are the three versions load accepts; save writes only 0002.
	Tag const cms_pointFieldVersion0000 = makeTag("0000");
	Tag const cms_pointFieldVersion0001 = makeTag("0001");
	Tag const cms_pointFieldVersion0002 = makeTag("0002");
	Tag const cms_pointFieldData = makeTag("DATA");

	// Indexed by LocationMode, so this order must match the enum for encode and decode to agree.
	char const * const cms_pointFieldModeNames[] = {"Position", "Camera space from UiPage and Control", "Target"};

	// A single key (0, 0), used for both distance curves when a file lacks them and as their
	// default.
	ParticleCurve<float> makeZeroDistanceCurve()
	{
		return ParticleCurve<float>::make({{0.0f, 0.0f}});
	}
}

using namespace PointFieldParticleModifierNamespace;

// Defaults: Position mode at the origin, attraction by distance from (0, 0) to (1, 1), attraction
// 1 by age, and no distance pull.
PointFieldParticleModifier::PointFieldParticleModifier() :
	locationMode(LM_position),
	pointPosition(),
	uiPageFileName(),
	controlName(),
	attractionByDistance(ParticleCurve<float>::make({{0.0f, 0.0f}, {1.0f, 1.0f}})),
	attractionByAge(ParticleCurve<float>::make({{0.0f, 1.0f}})),
	distanceByAge(makeZeroDistanceCurve()),
	distanceByAgeBlend(makeZeroDistanceCurve()),
	m_uiPage(),
	m_controlRectangle()
{
}

// A copy made here, as clone does, still aims at the control's rectangle but holds no page, since
// only load runs findControl.
PointFieldParticleModifier::PointFieldParticleModifier(PointFieldParticleModifier const & other) :
	MotionParticleModifier<PointFieldParticleModifier>(other),
	locationMode(other.locationMode),
	pointPosition(other.pointPosition),
	uiPageFileName(other.uiPageFileName),
	controlName(other.controlName),
	attractionByDistance(other.attractionByDistance),
	attractionByAge(other.attractionByAge),
	distanceByAge(other.distanceByAge),
	distanceByAgeBlend(other.distanceByAgeBlend),
	m_uiPage(),
	m_controlRectangle(other.m_controlRectangle)
{
}

Vector PointFieldParticleModifier::getCameraPoint(ParticleEmitter const & emitter) const
{
	// Follows the owner, its root parent, the root's client data interface and that interface's
	// camera object. Any missing link, an object that is not a Camera, or a camera without a
	// frustum gives the origin.
	Object * const owner = emitter.getAppearance().getOwner();
	std::shared_ptr<Object> const root = owner ? owner->getRootParent() : std::shared_ptr<Object>();
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const source = root ? GetClientDataInterfaceQuery::query(*root) : nullptr;
	std::shared_ptr<Object> const cameraObject = source ? source->getCameraObject() : nullptr;
	Camera const * const camera = dynamic_cast<Camera const *>(cameraObject.get());
	if (!camera || !camera->getFrustum())
		return Vector();
	IntRectangle const & rectangle = m_controlRectangle;
	// Aims at the centre of the control's page rectangle using integer halves: x0 10 and width 5
	// give 12. The reversed ray plus pointPosition goes from camera to world, then into the
	// emitter's particle space.
	Vector const ray = camera->getFrustum()->reverseProject(rectangle.getX0() + rectangle.getWidth() / 2, rectangle.getY0() + rectangle.getHeight() / 2);
	return emitter.worldToParticleSpace(camera->getTransform_o2w().rotateTranslate_l2p(pointPosition + ray));
}

Vector PointFieldParticleModifier::getPointPosition(ParticleEmitter const * const emitter) const
{
	switch (locationMode)
	{
	case LM_position:
		return pointPosition;
	case LM_cameraSpaceFromUiPageAndControl:
		return emitter ? getCameraPoint(*emitter) : Vector();
	// The world target is turned into particle space before pointPosition is added, so the offset
	// is in particle space. No emitter or no target gives the origin.
	case LM_target:
		{
			Vector target;
			if (emitter && emitter->getTargetPosition(target))
				return emitter->worldToParticleSpace(target) + pointPosition;
			return Vector();
		}
	// Any other mode, such as the 3 that decode sets for an unknown name, gives the origin.
	default:
		return Vector();
	}
}

void PointFieldParticleModifier::move(ParticleMotion & motion, float const seconds, ParticleEmitter const * const emitter) const
{
	Vector const point = getPointPosition(emitter);
	float const squared = point.magnitudeBetweenSquared(motion.position);
	Vector direction;
	// Past a squared distance of 1e-7, the unit direction and the attraction are computed. An
	// attraction of 2 over 0.5 seconds adds 1 to the velocity toward the point; a negative value
	// pushes away.
	if (squared > 1.0e-7f)
	{
		float const distance = std::sqrt(squared);
		direction = (point - motion.position) / distance;
		float const attraction = attractionByDistance(distance) * attractionByAge(motion.age);
		if (std::abs(attraction) > 1.0e-7f)
			motion.velocity += direction * seconds * attraction;
	}
	else
	{
		// On the point: any direction will do, from the engine's generator.
		float const x = Random::random(-1.0f, 1.0f);
		float const y = Random::random(-1.0f, 1.0f);
		float const z = Random::random(-1.0f, 1.0f);
		direction = Vector(x, y, z);
		// A zero random vector cannot be normalized, so up is used instead.
		if (!direction.normalize())
			direction = Vector(0.0f, 1.0f, 0.0f);
	}

	// The pull target lies at the given distance from the point, on the particle's side. With the
	// point at the origin, the particle at (5, 0, 0), distance 2 and blend 0.5: the direction is
	// (-1, 0, 0) and the target (2, 0, 0). The position moves to (3.5, 0, 0), and velocity and
	// acceleration are halved. A blend of 1 snaps to the target and zeroes both.
	float const blend = distanceByAgeBlend(motion.age);
	if (blend > 0.0f)
	{
		float const distance = distanceByAge(motion.age);
		motion.position += ((point - direction * distance) - motion.position) * blend;
		motion.velocity -= motion.velocity * blend;
		motion.acceleration -= motion.acceleration * blend;
	}
}

void PointFieldParticleModifier::encode(DataEncoder & encoder) const
{
	std::vector<CrcString> const modes(std::begin(cms_pointFieldModeNames), std::end(cms_pointFieldModeNames));
	DataEncoder point;
	// A mode outside 0 to 2 shows as an empty selection.
	point.setStringSelection("Location Mode", modes, locationMode >= 0 && locationMode < 3 ? modes[static_cast<size_t>(locationMode)] : CrcString());
	point.setFloat("x", pointPosition.x);
	point.setFloat("y", pointPosition.y);
	point.setFloat("z", pointPosition.z);
	point.setFileName("UiPage Name", "Select UiPage", "ui", uiPageFileName, false);
	point.setString("Control Name", controlName);
	encoder.setSubEncoder("Point Position", point);
	attractionByDistance.encode(encoder, "Attraction by distance");
	attractionByAge.encode(encoder, "Attraction by age");
	distanceByAge.encode(encoder, "Distance by age");
	distanceByAgeBlend.encode(encoder, "Distance by age blend (by age)");
}

// The page and control are not looked up again.
void PointFieldParticleModifier::decode(DataEncoder const & encoder)
{
	DataEncoder point;
	if (encoder.getSubEncoder("Point Position", point))
	{
		std::string mode;
		if (point.getStringSelection("Location Mode", mode))
		{
			// A name that matches no mode leaves 3, which getPointPosition treats as the origin.
			locationMode = 3;
			for (int32 index = 0; index < 3; ++index)
				if (mode == cms_pointFieldModeNames[index])
					locationMode = index;
		}
		static_cast<void>(point.getFloat("x", pointPosition.x));
		static_cast<void>(point.getFloat("y", pointPosition.y));
		static_cast<void>(point.getFloat("z", pointPosition.z));
		static_cast<void>(point.getFileName("UiPage Name", uiPageFileName));
		static_cast<void>(point.getString("Control Name", controlName));
	}
	// The curves live in the top-level encoder beside the point's sub-encoder, not inside it.
	attractionByDistance.decode(encoder, "Attraction by distance");
	attractionByAge.decode(encoder, "Attraction by age");
	distanceByAge.decode(encoder, "Distance by age");
	distanceByAgeBlend.decode(encoder, "Distance by age blend (by age)");
}

void PointFieldParticleModifier::load(DataFileReadInterface & reader)
{
	// The version is taken from the next tag so one path reads all three layouts, branching field
	// by field.
	Tag const version = reader.getCurrentTag();
	if (version != cms_pointFieldVersion0000 && version != cms_pointFieldVersion0001 && version != cms_pointFieldVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	reader.enterChunk(cms_pointFieldData);
	// Version 0000 has no mode or names, so they keep their current values; for an instance from
	// create these are mode 0 and empty names.
	if (version != cms_pointFieldVersion0000)
		locationMode = reader.readInt32();
	pointPosition.x = reader.readFloat();
	pointPosition.y = reader.readFloat();
	pointPosition.z = reader.readFloat();
	if (version != cms_pointFieldVersion0000)
	{
		reader.readString(uiPageFileName);
		reader.readString(controlName);
	}
	reader.exitChunk();
	attractionByDistance.read(reader);
	attractionByAge.read(reader);
	if (version == cms_pointFieldVersion0002)
	{
		distanceByAge.read(reader);
		distanceByAgeBlend.read(reader);
	}
	else
	{
		// Older versions reset both curves to (0, 0) rather than keep earlier values.
		distanceByAge = makeZeroDistanceCurve();
		distanceByAgeBlend = makeZeroDistanceCurve();
	}
	reader.exitForm();

	// The rectangle is looked up only here and only for camera mode; the file name is passed for
	// the warning.
	if (locationMode == LM_cameraSpaceFromUiPageAndControl)
		findControl(reader.getFileName());
}

// The page is kept for as long as the modifier; a missing control leaves the zero rectangle.
void PointFieldParticleModifier::findControl(CrcString const & fileName)
{
	// Without an installed UiPageList there is no page, so the warning below fires.
	m_uiPage = UiPageList::isInstalled() ? UiPageList::fetchConst(uiPageFileName) : nullptr;
	std::shared_ptr<UiControl> const control = m_uiPage ? m_uiPage->findControl(controlName) : nullptr;
	if (control)
		m_controlRectangle = control->getPageRectangle();
	else
		WARNING(true, ("%s: Could not find control named '%s' in %s", fileName.getString(), StringUtilities::makePrintable(controlName.getString()).c_str(), StringUtilities::makePrintable(uiPageFileName.getString()).c_str()));
}

void PointFieldParticleModifier::save(DataFileWriteInterface & writer) const
{
	// Always writes 0002 with every field, so a file read as 0000 or 0001 is saved as 0002. The
	// field order must match load's 0002 path.
	writer.insertForm(cms_pointFieldVersion0002);
	writer.insertChunk(cms_pointFieldData);
	writer.writeInt32(locationMode, "locationMode");
	writer.writeFloat(pointPosition.x, "x");
	writer.writeFloat(pointPosition.y, "y");
	writer.writeFloat(pointPosition.z, "z");
	writer.writeString(uiPageFileName, "uiPageFileName");
	writer.writeString(controlName, "controlName");
	writer.exitChunk();
	attractionByDistance.write(writer);
	attractionByAge.write(writer);
	distanceByAge.write(writer);
	distanceByAgeBlend.write(writer);
	writer.exitForm();
}
