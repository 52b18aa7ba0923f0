/*
 * Turns each live particle into one textured quad whose axes come from the template's orientation
 * mode, with the origin location shifting the particle along the quad's width. writeVertices first
 * sorts particles by distance from the camera unless the shader draws first, then builds each
 * quad's corners in particle space into a SpriteQuad, fades camera-facing modes as they turn
 * edge-on, and writes four vertices a particle into the scratch list in world space.
 * getDrawnParticles decides the count for both getCounts and writeVertices.
 */
#include "shared/particle/RenderParticleSpriteShaderPrimitive.h"

#include "shared/graphics/ShaderTemplate.h"
#include "shared/particle/Particle.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleEmitterTemplate.h"

#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace RenderParticleSpriteShaderPrimitiveNamespace
{
	typedef ParticleAppearanceTemplate::ParticleEmitterTemplate SpriteEmitterTemplate;

	// Where the particle sits along the width: 0 in the middle, 1 at the start. By orientation
	// mode (rows 1 to 7) and origin location (columns 1 to 3).
	float const cms_pivotFactors[7][3] = {
		{0.0f, 0.0f, 1.0f},
		{1.0f, 0.0f, 1.0f},
		{1.0f, 0.0f, 1.0f},
		{0.0f, 0.0f, 1.0f},
		{0.0f, 0.0f, 1.0f},
		{1.0f, 0.0f, 1.0f},
		{1.0f, 0.0f, 1.0f}};

	// The quad's corners in particle space, how wide it is along U, and whether it is written
	// the other way round (so that its front faces the camera).
	struct SpriteQuad
	{
		Vector corners[4];
		float uSize;
		bool reversed;
	};

	// The up axis of the velocity's axial billboard: turned about the velocity towards the
	// camera.
	Vector getAxialUp(Vector const & forward, Vector const & position, Vector const & cameraPoint)
	{
		Vector side;
		Vector up;
		// Near the Y axis the cross product with Y vanishes, so fixed axes are used instead.
		if (forward.y > 0.99f)
		{
			up = Vector(0.0f, 0.0f, -1.0f);
			side = Vector::unitX;
		}
		else if (forward.y < -0.99f)
		{
			up = Vector::unitZ;
			side = Vector::unitX;
		}
		else
		{
			// Side is perpendicular to Y and the motion; up is perpendicular to both.
			side = Vector::unitY.cross(forward);
			up = RenderParticleShaderPrimitive::unitOrZero(forward.cross(side));
		}
		Vector toCamera = cameraPoint - position;
		// The camera direction is flattened onto the plane across the motion, so only the turn
		// about the motion is measured.
		toCamera = RenderParticleShaderPrimitive::unitOrZero(toCamera - forward * toCamera.dot(forward));
		// The angle from side to the flattened camera direction, halved for the quaternion, which
		// then rotates up by the whole angle about the motion; with the camera straight along up
		// the angle is 90 degrees.
		float const half = std::atan2(up.dot(toCamera), side.dot(toCamera)) * 0.5f;
		return Quaternion::fromVectorAndScalar(forward * std::sin(half), std::cos(half)).rotateVector(up);
	}

	// Mode 7: facing the camera, stretched along the motion and pushed forward the more the
	// motion runs across the view.
	void buildStretched(SpriteQuad & quad, Particle const & particle, Vector const & cameraPoint, Transform const & cameraInParticle)
	{
		Vector const toCamera = RenderParticleShaderPrimitive::unitOrZero(cameraPoint - particle.position);
		Vector const motion = RenderParticleShaderPrimitive::unitOrZero(particle.velocity);
		Vector side = toCamera.cross(motion);
		Vector forward;
		if (std::fabs(side.x) <= 0.001f && std::fabs(side.y) <= 0.001f && std::fabs(side.z) <= 0.001f)
		{
			forward = cameraInParticle.getAxisI();
			side = cameraInParticle.getAxisJ();
		}
		else
		{
			side = RenderParticleShaderPrimitive::unitOrZero(side);
			forward = RenderParticleShaderPrimitive::unitOrZero(side.cross(toCamera));
		}
		float const width = particle.size.x;
		float const height = particle.size.y;
		// The push is zero for motion straight at the camera and 0.8 times the width for motion
		// across the view; a dot product of 0.25 gives 0.4 times the width.
		Vector const centre = particle.position + forward * (width * 0.8f * (1.0f - std::sqrt(std::fabs(toCamera.dot(motion)))));
		quad.corners[0] = centre - forward * width - side * height;
		quad.corners[1] = centre + forward * width - side * height;
		quad.corners[2] = centre + forward * width + side * height;
		quad.corners[3] = centre - forward * width + side * height;
		quad.uSize = width;
		quad.reversed = true;
	}
}

using namespace RenderParticleSpriteShaderPrimitiveNamespace;

RenderParticleSpriteShaderPrimitive::RenderParticleSpriteShaderPrimitive(ParticleEmitter & emitter) :
	RenderParticleShaderPrimitive(emitter)
{
}

RenderParticleSpriteShaderPrimitive::~RenderParticleSpriteShaderPrimitive() = default;

uint64 RenderParticleSpriteShaderPrimitive::getCounts() const
{
	int const particles = getDrawnParticles();
	return makeCounts(particles * 4, particles * 6);
}

void RenderParticleSpriteShaderPrimitive::writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const
{
	ParticleEmitter * const emitter = getEmitter();
	if (!emitter)
		return;
	SpriteEmitterTemplate const & emitterTemplate = emitter->getEmitterTemplate();
	Vector const cameraPoint = getCameraPoint();
	std::shared_ptr<ShaderTemplate const> const & shaderTemplate = emitterTemplate.getShaderTemplate();
	// Sorting reorders the emitter's own particle list.
	if (!shaderTemplate || !shaderTemplate->isDrawFirst())
		emitter->sortParticlesByDistance(cameraPoint);

	// Values outside the table fall back to 1 before indexing it.
	int mode = emitterTemplate.getParticleOrientation();
	if (mode < 1 || mode > 7)
		mode = 1;
	int origin = emitterTemplate.getParticleOriginLocation();
	if (origin < 1 || origin > 3)
		origin = 1;
	float const pivot = cms_pivotFactors[mode - 1][origin - 1];
	bool const facesCamera = mode == 2 || mode == 4 || mode == 5 || mode == 6;
	bool const fadeByNormal = emitterTemplate.isMultiplyAlphaByNormal() || emitterTemplate.isMultiplyColorByNormal();
	float const alphaCutoff = emitterTemplate.getAlphaNormalCutoff();
	float const colorCutoff = emitterTemplate.getColorNormalCutoff();
	Rectangle2d const & rectangle = emitterTemplate.getUvRectangle();

	Transform const & particleToWorld = getTransform_o2w();
	// World-space particles already have world corners; the others are transformed corner by
	// corner below.
	bool const inWorld = emitterTemplate.getParticleSpace() == SpriteEmitterTemplate::PS_world;
	// The camera's axes in particle space.
	Transform const cameraInParticle = particleToWorld.multiplyInverse(emitter->getCameraTransform());

	ParticleEmitter::Particles const & particles = emitter->getParticles();
	int const count = getDrawnParticles();
	m_scratch.resize(static_cast<size_t>(count) * 4);
	for (int index = 0; index < count; ++index)
	{
		Particle const & particle = *particles[static_cast<size_t>(index)];
		Vector const & size = particle.size;
		Quaternion const & orientation = particle.orientation;
		FloatArgb color = particle.color;
		SpriteQuad quad;
		if (mode == 7)
			buildStretched(quad, particle, cameraPoint, cameraInParticle);
		else
		{
			Vector up;
			Vector right;
			float width = size.x;
			switch (mode)
			{
			// Modes 2 and 5 turn Z onto the velocity after the particle's orientation; mode 2 lays
			// the width along the turned K axis and uses size.z.
			case 2:
			{
				Quaternion const turned = Quaternion::getRotationBetween(Vector::unitZ, particle.velocity, Math::cms_pi) * orientation;
				up = turned.getAxisJ();
				right = turned.getAxisK();
				width = size.z;
				break;
			}
			case 3:
				right = unitOrZero(particle.velocity);
				up = getAxialUp(right, particle.position, cameraPoint);
				width = size.z;
				break;
			case 4:
				up = orientation.getAxisJ();
				right = orientation.getAxisI();
				break;
			case 5:
			{
				Quaternion const turned = Quaternion::getRotationBetween(Vector::unitZ, particle.velocity, Math::cms_pi) * orientation;
				up = turned.getAxisJ();
				right = turned.getAxisI();
				break;
			}
			case 6:
				up = orientation.getAxisJ();
				right = orientation.getAxisK();
				width = size.z;
				break;
			// Mode 1: the particle's orientation axes are read as the camera's own axes and taken
			// into particle space.
			default:
				up = cameraInParticle.rotate_l2p(orientation.getAxisJ());
				right = cameraInParticle.rotate_l2p(orientation.getAxisI());
				break;
			}
			// Pivot 1 moves the middle by a whole half-width, so the particle sits at the quad's
			// start edge: width 2 gives corners from the position to four along right.
			Vector const start = particle.position + right * (pivot * width);
			Vector const halfWidth = right * width;
			Vector const halfHeight = up * size.y;
			quad.corners[0] = start - halfWidth - halfHeight;
			quad.corners[1] = start + halfWidth - halfHeight;
			quad.corners[2] = start + halfWidth + halfHeight;
			quad.corners[3] = start - halfWidth + halfHeight;
			quad.uSize = width;
			quad.reversed = false;
			if (facesCamera)
			{
				// The camera is on the front side only when facing is positive; zero or behind
				// reverses the winding.
				Vector const normal = unitOrZero((quad.corners[2] - quad.corners[0]).cross(quad.corners[1] - quad.corners[0]));
				float const facing = unitOrZero(cameraPoint - particle.position).dot(normal);
				quad.reversed = !(facing > 0.0f);
				if (fadeByNormal)
				{
					float const edgeOn = std::fabs(facing);
					if (edgeOn < alphaCutoff)
					{
						// Only reached while edgeOn is below the cutoff, so the cutoff is positive
						// here; cutoff 0.5 and edgeOn 0.25 give fade 0.5 and a quarter of the
						// alpha.
						float const fade = edgeOn / alphaCutoff;
						color.setA(color.getA() * fade * fade);
					}
					if (edgeOn < colorCutoff)
					{
						float const fade = edgeOn / colorCutoff;
						float const scale = fade * fade;
						color.setR(color.getR() * scale);
						color.setG(color.getG() * scale);
						color.setB(color.getB() * scale);
					}
				}
			}
		}

		PackedArgb const packed = color.getPackedArgb();
		CornerFactors const factors = getCornerFactors(particle, quad.uSize, size.y);
		// Texture factors by corner index, so each corner keeps its coordinates whichever winding
		// is used.
		float const cornerU[4] = {factors.uLow, factors.uHigh, factors.uHigh, factors.uLow};
		float const cornerV[4] = {factors.vHigh, factors.vHigh, factors.vLow, factors.vLow};
		static int const cms_forward[4] = {0, 1, 2, 3};
		// Swapping corners 1 and 3 flips the winding without moving the quad.
		static int const cms_reversed[4] = {0, 3, 2, 1};
		int const * const order = quad.reversed ? cms_reversed : cms_forward;
		VertexBufferWriteStream::TexturedVertex * const written = &m_scratch[static_cast<size_t>(index) * 4];
		for (int corner = 0; corner < 4; ++corner)
		{
			int const which = order[corner];
			Vector const & position = quad.corners[which];
			written[corner] = makeVertex(rectangle, inWorld ? position : particleToWorld.rotateTranslate_l2p(position), packed, cornerU[which], cornerV[which]);
		}
	}
	writeQuads(vertices, indices, baseVertex);
}

int RenderParticleSpriteShaderPrimitive::getDrawnParticles() const
{
	ParticleEmitter const * const emitter = getEmitter();
	// The cap keeps four vertices a particle within cms_maximumVertices.
	return emitter ? std::min(static_cast<int>(emitter->getParticles().size()), cms_maximumParticles) : 0;
}
