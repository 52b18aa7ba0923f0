/*
 * Writes particle effect files as IFF trees with DataFileBuilder. Each function returns its own
 * builder with every level closed, so callers compose files by appending one builder into another.
 * effectFile writes the PART header and appends one EMIT form per emitter. emitterForm writes the
 * emitter's chunk, then appends its death criteria and modifier forms in list order. The remaining
 * functions build the inner shape, curve and modifier forms that go into those lists, and every
 * field is written under a name passed alongside its value.
 */
#include "clientTestSupport/ParticleFiles.h"

#include <string>

namespace ParticleFilesNamespace
{
	// Fifteen names, in the order emitterForm writes the counts: the first counts the death
	// criteria, and each later one counts modifiers[i − 1].
	char const * const cms_countNames[ParticleFiles::cms_numberOfCounts] = {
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

	// Names the three floats by appending ".x", ".y" and ".z" to the base name.
	void vector(DataFileBuilder & file, Vector const & value, std::string const & name)
	{
		file.f32(value.x, (name + ".x").c_str()).f32(value.y, (name + ".y").c_str()).f32(value.z, (name + ".z").c_str());
	}

	// A bool is one int8.
	void flag(DataFileBuilder & file, bool const value, char const * const name)
	{
		file.i8(value ? 1 : 0, name);
	}

	DataFileBuilder wrap(char const * const wrapper, DataFileBuilder const & kind)
	{
		DataFileBuilder file;
		// Produces wrapper, then FORM "0000", then the kind, with both forms closed.
		file.form(wrapper).form("0000").append(kind).end().end();
		return file;
	}

	DataFileBuilder floats(char const * const tag, char const * const version, std::vector<std::pair<float, char const *>> const & values)
	{
		DataFileBuilder file;
		// The version here is the chunk's tag, with no version form between the tag form and the
		// data.
		file.form(tag).chunk(version);
		for (auto const & value : values)
			file.f32(value.first, value.second);
		file.end().end();
		return file;
	}
}

using namespace ParticleFilesNamespace;

DataFileBuilder ParticleFiles::effectFile(Effect const & effect)
{
	DataFileBuilder file;
	file.form("PART").form("0004").chunk("DATA");
	file.f32(effect.startTime, "startTime").f32(effect.loopDelay, "loopDelay").f32(effect.lifetime, "lifetime").f32(effect.rampUpTime, "rampUpTime");
	file.i32(effect.maximumNumberOfLoops, "maximumNumberOfLoops").f32(effect.sizeScale, "sizeScale").f32(effect.speedScale, "speedScale");
	file.str(effect.referenceAppearanceName, "referenceAppearanceName").str(effect.referenceHardpointName, "referenceHardpointName");
	vector(file, effect.referenceLocation, "referenceLocation");
	file.str(effect.targetAppearanceName, "targetAppearanceName");
	vector(file, effect.targetLocation, "targetLocation");
	// A set numberOfEmitters is written as given even when it differs from the number of EMIT
	// forms appended below.
	file.i32(effect.numberOfEmitters ? *effect.numberOfEmitters : static_cast<int32>(effect.emitters.size()), "numberOfEmitters");
	// The DATA chunk is closed before the emitters, so the EMIT forms sit inside FORM "0004".
	file.end();
	for (Emitter const & emitter : effect.emitters)
		file.append(emitterForm(emitter));
	// Closes FORM "0004" and FORM "PART".
	return file.end().end();
}

DataFileBuilder ParticleFiles::effectFile(std::vector<Emitter> const & emitters)
{
	Effect effect;
	effect.emitters = emitters;
	return effectFile(effect);
}

DataFileBuilder ParticleFiles::emitterForm(Emitter const & emitter)
{
	DataFileBuilder file;
	file.form("EMIT").form(emitter.version).chunk("DATA");
	file.str(emitter.name, "emitterName");
	file.f32(emitter.startTime, "startTime").f32(emitter.loopDelay, "loopDelay").f32(emitter.lifetime, "lifetime");
	file.f32(emitter.minimumEmitDistance, "minimumEmitDistance").f32(emitter.generationRate, "generationRate");
	file.i32(emitter.maximumNumberOfLoops, "maximumNumberOfLoops").i32(emitter.maximumNumberOfParticles, "maximumNumberOfParticles");
	flag(file, emitter.oneShot, "oneShot");
	// Under "0013" the field is a flag that is 1 only when particleSpace is 0, so particleSpace 1
	// writes 0. Other versions write the raw value as an int8.
	if (emitter.version == "0013")
		flag(file, emitter.particleSpace == 0, "particleSpace");
	else
		file.i8(emitter.particleSpace, "particleSpace");
	flag(file, emitter.initialVelocityInLocalSpace, "initialVelocityInLocalSpace");
	flag(file, emitter.multiplyAlphaByNormal, "multiplyAlphaByNormal");
	file.f32(emitter.alphaNormalCutoff, "alphaNormalCutoff");
	flag(file, emitter.multiplyColorByNormal, "multiplyColorByNormal");
	file.f32(emitter.colorNormalCutoff, "colorNormalCutoff");
	flag(file, emitter.tileTrailUvs, "tileTrailUvs");
	flag(file, emitter.particlesOutliveEmitter, "particlesOutliveEmitter");
	vector(file, emitter.position, "position");
	// The quaternion is written w first, then x, y and z.
	file.f32(emitter.orientation.w, "orientation.w").f32(emitter.orientation.x, "orientation.x").f32(emitter.orientation.y, "orientation.y").f32(emitter.orientation.z, "orientation.z");
	file.i32(emitter.particleType, "particleType").i32(emitter.particleOrientation, "particleOrientation").i32(emitter.particleOriginLocation, "particleOriginLocation");
	file.str(emitter.hardpointName, "hardpointName");
	file.str(emitter.shaderTemplate, "shaderTemplate").str(emitter.objectTemplate, "objectTemplate").str(emitter.collisionTemplate, "collisionTemplate");
	vector(file, emitter.prototypePosition, "bp.position");
	vector(file, emitter.prototypeVelocity, "bp.velocity");
	vector(file, emitter.prototypeAcceleration, "bp.acceleration");
	vector(file, emitter.prototypeSize, "bp.size");
	file.f32(emitter.prototypeLifetime, "bp.lifetime");
	for (int i = 0; i < cms_numberOfCounts; ++i)
	{
		size_t const index = static_cast<size_t>(i);
		// Index 0 counts the death criteria, and every later index counts modifiers[index − 1].
		int32 const size = static_cast<int32>(i == 0 ? emitter.deathCriteria.size() : emitter.modifiers[index - 1].size());
		// A set counts entry overrides the real list size, which lets a count differ from the
		// forms appended.
		file.i32(emitter.counts[index] ? *emitter.counts[index] : size, cms_countNames[i]);
	}
	file.str(emitter.imageAtlas, "image atlas").str(emitter.imageId, "image id");
	file.end();
	// After the chunk closes, the death criteria are appended first, then each modifier list in
	// index order, matching the order of the counts.
	for (DataFileBuilder const & form : emitter.deathCriteria)
		file.append(form);
	for (std::vector<DataFileBuilder> const & list : emitter.modifiers)
		for (DataFileBuilder const & form : list)
			file.append(form);
	return file.end().end();
}

DataFileBuilder ParticleFiles::modifier(DataFileBuilder const & kind)
{
	return wrap("PMOD", kind);
}

DataFileBuilder ParticleFiles::deathCriteria(DataFileBuilder const & kind)
{
	return wrap("PRDC", kind);
}

DataFileBuilder ParticleFiles::shape(DataFileBuilder const & kind)
{
	return wrap("SHAP", kind);
}

DataFileBuilder ParticleFiles::box(Vector const & center, Vector const & up, Vector const & right, Vector const & forward)
{
	return floats("BXSH", "0000", {
		{center.x, "center.x"}, {center.y, "center.y"}, {center.z, "center.z"},
		{up.x, "up.x"}, {up.y, "up.y"}, {up.z, "up.z"},
		{right.x, "right.x"}, {right.y, "right.y"}, {right.z, "right.z"},
		{forward.x, "forward.x"}, {forward.y, "forward.y"}, {forward.z, "forward.z"}});
}

DataFileBuilder ParticleFiles::circle(Vector const & center, Vector const & up, float const innerRadius, float const outerRadius, char const * const version)
{
	return floats("CRSH", version, {
		{center.x, "center.x"}, {center.y, "center.y"}, {center.z, "center.z"},
		{up.x, "up.x"}, {up.y, "up.y"}, {up.z, "up.z"},
		{innerRadius, "inner radius"}, {outerRadius, "outer radius"}});
}

DataFileBuilder ParticleFiles::line(Vector const & start, Vector const & end)
{
	return floats("LNSH", "0000", {
		{start.x, "start.x"}, {start.y, "start.y"}, {start.z, "start.z"},
		{end.x, "end.x"}, {end.y, "end.y"}, {end.z, "end.z"}});
}

DataFileBuilder ParticleFiles::sphere(Vector const & center, float const innerRadius, float const outerRadius)
{
	return floats("SPSH", "0000", {
		{center.x, "center.x"}, {center.y, "center.y"}, {center.z, "center.z"},
		{innerRadius, "innerRadius"}, {outerRadius, "outerRadius"}});
}

DataFileBuilder ParticleFiles::positionFromShape(DataFileBuilder const & shapeKind)
{
	DataFileBuilder file;
	// The shape is first wrapped in SHAP/"0000", then placed inside PSPM/"0000".
	file.form("PSPM").form("0000").append(shape(shapeKind)).end().end();
	return file;
}

DataFileBuilder ParticleFiles::belowPlane(Vector const & normal, float const d)
{
	// The plane's a, b and c come from the normal and d follows, all in one "0000" chunk.
	return floats("BPDC", "0000", {{normal.x, "a"}, {normal.y, "b"}, {normal.z, "c"}, {d, "d"}});
}

DataFileBuilder ParticleFiles::lifetimeExceeded(float const lifetime)
{
	return floats("LEDC", "0000", {{lifetime, "lifetime"}});
}

namespace ParticleFilesNamespace
{
	void curveHeader(DataFileBuilder & file, char const * const tag, char const * const version, size_t const count)
	{
		// Writes the shared curve prefix: two int8 zeros, the floats 0, 1, 0, 1, and the point
		// count. It leaves the form and chunk open for the caller's points, and the caller closes
		// both.
		file.form(tag).chunk(version).i8(0).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(static_cast<int32>(count));
	}
}

DataFileBuilder ParticleFiles::curve(Points const & points)
{
	DataFileBuilder file;
	curveHeader(file, "PLCF", "0001", points.size());
	for (auto const & point : points)
		file.f32(point.first).f32(point.second);
	file.end().end();
	return file;
}

DataFileBuilder ParticleFiles::colorCurve(std::vector<std::pair<float, uint32>> const & points)
{
	DataFileBuilder file;
	curveHeader(file, "PLFA", "0002", points.size());
	for (auto const & point : points)
		file.f32(point.first).u32(point.second);
	file.end().end();
	return file;
}

DataFileBuilder ParticleFiles::curveModifier(char const * const tag, char const * const version, DataFileBuilder const & curveForm)
{
	DataFileBuilder file;
	// The curve form sits inside the version form, and both enclosing forms are closed.
	file.form(tag).form(version).append(curveForm).end().end();
	return file;
}

DataFileBuilder ParticleFiles::angleModifier(char const * const tag, bool const reverseEvens, DataFileBuilder const & curveForm)
{
	DataFileBuilder file;
	// The DATA chunk holds only the flag, and the curve is appended after the chunk closes.
	file.form(tag).form("0001").chunk("DATA");
	flag(file, reverseEvens, "reverseEvens");
	file.end().append(curveForm).end().end();
	return file;
}

DataFileBuilder ParticleFiles::scaleFromCurve(bool const uniform, DataFileBuilder const & x, DataFileBuilder const & y, DataFileBuilder const & z)
{
	DataFileBuilder file;
	file.form("SCPM").form("0001").chunk("DATA");
	flag(file, uniform, "uniform");
	// All three curves are appended in x, y, z order whatever uniform says.
	file.end().append(x).append(y).append(z).end().end();
	return file;
}

DataFileBuilder ParticleFiles::uvScaleFromCurve(bool const normalizeU, bool const normalizeV, DataFileBuilder const & u, DataFileBuilder const & v)
{
	DataFileBuilder file;
	// The chunk is tagged "0000", not "DATA".
	file.form("USPM").form("0000").chunk("0000");
	flag(file, normalizeU, "normalizeU");
	flag(file, normalizeV, "normalizeV");
	file.end().append(u).append(v).end().end();
	return file;
}

DataFileBuilder ParticleFiles::positionFromCurve(std::optional<DataFileBuilder> const & x, std::optional<DataFileBuilder> const & y, std::optional<DataFileBuilder> const & z)
{
	DataFileBuilder file;
	file.form("PCPM").form("0000").chunk("DATA");
	flag(file, x.has_value(), "use x");
	flag(file, y.has_value(), "use y");
	flag(file, z.has_value(), "use z");
	file.end();
	// Only present axes are appended, in x, y, z order, and the flags above record which ones.
	// Giving only y writes the flags 0, 1, 0 and one curve.
	for (std::optional<DataFileBuilder> const * const axis : {&x, &y, &z})
		if (axis->has_value())
			file.append(**axis);
	file.end().end();
	return file;
}

DataFileBuilder ParticleFiles::directionFromCone(Cone const & cone, char const * const version)
{
	// Any version other than "0000" adds two snap-step floats, one after phiFromParam and one
	// after thetaFromEmitter.
	bool const snaps = std::string(version) != "0000";
	DataFileBuilder file;
	file.form("DCPM").chunk(version);
	vector(file, cone.direction, "direction");
	file.f32(cone.minPhi, "minPhi").f32(cone.maxPhi, "maxPhi");
	flag(file, cone.phiFromParam, "phiFromParam");
	if (snaps)
		file.f32(cone.phiSnapSteps, "phiSnapSteps");
	flag(file, cone.thetaFromParam, "thetaFromParam");
	flag(file, cone.thetaFromEmitter, "thetaFromEmitter");
	if (snaps)
		file.f32(cone.thetaSnapSteps, "thetaSnapSteps");
	file.f32(cone.paramFactor, "paramFactor");
	file.end().end();
	return file;
}

DataFileBuilder ParticleFiles::faceTarget(std::optional<bool> const faceAimPoint)
{
	DataFileBuilder file;
	file.form("FTPM");
	// Without a value the FTPM form is empty and has no chunk.
	if (faceAimPoint.has_value())
	{
		file.chunk("0000");
		flag(file, *faceAimPoint, "faceAimPoint");
		file.end();
	}
	file.end();
	return file;
}

DataFileBuilder ParticleFiles::orbitTarget(float const offset, float const radius, float const rate, float const spring, float const damping)
{
	return floats("OTPM", "0002", {{offset, "orbitOffset"}, {radius, "orbitRadius"}, {rate, "orbitRate"}, {spring, "springRate"}, {damping, "dampingCoefficient"}});
}

DataFileBuilder ParticleFiles::positionFromTarget(bool const withChunk)
{
	DataFileBuilder file;
	file.form("PFTM");
	// With the chunk requested, an empty "0000" chunk is written inside PFTM.
	if (withChunk)
		file.chunk("0000").end();
	file.end();
	return file;
}

DataFileBuilder ParticleFiles::physics()
{
	DataFileBuilder file;
	file.form("PPPM").end();
	return file;
}

DataFileBuilder ParticleFiles::physicsPlane(Vector const & normal, float const d, DataFileBuilder const & bounceRandomness, DataFileBuilder const & velocityScale, DataFileBuilder const & convertToSlide)
{
	DataFileBuilder file;
	// The plane chunk comes first, then the three curve forms in the order of the parameters.
	file.form("PHPM").form("0000").chunk("DATA").f32(normal.x, "a").f32(normal.y, "b").f32(normal.z, "c").f32(d, "d").end();
	file.append(bounceRandomness).append(velocityScale).append(convertToSlide).end().end();
	return file;
}

DataFileBuilder ParticleFiles::pointField(PointField const & field)
{
	// Version "0000" writes only the point. Other versions add the location mode before it and the
	// UI page and control names after it.
	bool const named = field.version != "0000";
	DataFileBuilder file;
	file.form("PFPM").form(field.version).chunk("DATA");
	if (named)
		file.i32(field.locationMode, "locationMode");
	file.f32(field.point.x, "x").f32(field.point.y, "y").f32(field.point.z, "z");
	if (named)
		file.str(field.uiPageFileName, "uiPageFileName").str(field.controlName, "controlName");
	file.end();
	// The curves follow the closed DATA chunk, in the order given.
	for (DataFileBuilder const & curveForm : field.curves)
		file.append(curveForm);
	file.end().end();
	return file;
}

DataFileBuilder ParticleFiles::turbulence(int32 const seed, DataFileBuilder const & gridSize, DataFileBuilder const & velocityScale)
{
	DataFileBuilder file;
	// The seed chunk comes first, then the grid size and velocity scale forms.
	file.form("TRPM").form("0000").chunk("DATA").i32(seed, "seed").end().append(gridSize).append(velocityScale).end().end();
	return file;
}
