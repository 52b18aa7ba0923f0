#ifndef INCLUDED_PointFieldParticleModifier_H
#define INCLUDED_PointFieldParticleModifier_H

#include "shared/particle/MotionParticleModifier.h"
#include "shared/particle/ParticleCurve.h"

#include "shared/core/CrcString.h"
#include "shared/math/IntRectangle.h"

#include <memory>

class UiPage;

// Attracts particles (or the emitter) to a point: the velocity gains the direction to the
// point times the attraction by distance and by age (a negative one repels) for the value in
// seconds, and the distance-by-age blend pulls the position toward the point at that distance
// on the particle's side, damping velocity and acceleration by the same fraction. The point
// is `pointPosition` (mode 0, "Position"); on the camera ray through the centre of a page's
// control, offset by `pointPosition` in camera space (mode 1, "Camera space from UiPage and
// Control"; the camera of the data source of the effect's root object, the control's page
// rectangle found when the file is read); or the emitter's target plus `pointPosition`
// (mode 2, "Target"). A mode without its point gives the origin.
//
//   FORM "PFPM" > FORM "0002" > CHUNK "DATA" { int32 locationMode, float x, y, z,
//     string uiPageFileName, string controlName }, the forms of attractionByDistance,
//     attractionByAge, distanceByAge, distanceByAgeBlend
// "0001" is read too (the same without the two distance curves, which become (0, 0)), and
// "0000" (the chunk holds only x, y, z: mode 0, no names).
class PointFieldParticleModifier : public MotionParticleModifier<PointFieldParticleModifier>
{
public:
	static constexpr Tag cms_tag = makeTag("PFPM");
	static constexpr char const * cms_name = "PointFieldParticleModifier";
	static constexpr char const * cms_displayName = "point field";
	static constexpr char const * cms_typeName = "PointField";

	enum LocationMode
	{
		LM_position,
		LM_cameraSpaceFromUiPageAndControl,
		LM_target
	};

	PointFieldParticleModifier();
	// The page is not copied; the control's rectangle is.
	PointFieldParticleModifier(PointFieldParticleModifier const & other);

	void move(ParticleMotion & motion, float seconds, ParticleEmitter const * emitter) const;
	// The field's point in the emitter's particle space.
	Vector getPointPosition(ParticleEmitter const * emitter) const;
	void encode(DataEncoder & encoder) const override;
	void decode(DataEncoder const & encoder) override;
	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;

	std::shared_ptr<UiPage const> const & getUiPage() const { return m_uiPage; }
	IntRectangle const & getControlRectangle() const { return m_controlRectangle; }

	// The settings, read and written as they are.
	int32 locationMode;
	Vector pointPosition;
	CrcString uiPageFileName;
	CrcString controlName;
	ParticleCurve<float> attractionByDistance;
	ParticleCurve<float> attractionByAge;
	ParticleCurve<float> distanceByAge;
	ParticleCurve<float> distanceByAgeBlend;

private:
	void findControl(CrcString const & fileName);
	Vector getCameraPoint(ParticleEmitter const & emitter) const;

	std::shared_ptr<UiPage const> m_uiPage;
	IntRectangle m_controlRectangle;
};

#endif
