/*
 * Support shared by the extent tests. It prints Vector in gtest messages and compares vectors
 * within a tolerance. It opens a byte string as a DataFileReadInterface under a file name and
 * turns an extent into XML text. It also provides a renderer that records every debug-draw call,
 * and the fixture that installs the config file, debug flags and the engine's extent kinds before
 * each test and runs the exit chain after it.
 */
#ifndef INCLUDED_ExtentTestSupport_H
#define INCLUDED_ExtentTestSupport_H

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/extent/BoxExtent.h"
#include "shared/extent/CompositeExtent.h"
#include "shared/extent/EngineExtents.h"
#include "shared/extent/ExtentFactory.h"
#include "shared/extent/IndexedTriangleListExtent.h"
#include "shared/extent/SphereExtent.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"

#include "testSupport/IgnoringDebugRenderer.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// gtest picks up this overload when it prints a Vector in a failed assertion, so EXPECT_EQ on
// vectors shows the three components.
inline void PrintTo(Vector const & v, std::ostream * os)
{
	*os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

namespace ExtentTestSupport
{
	// Returns an AssertionResult so that a failure message carries both vectors and the tolerance;
	// the hit checks use the default 1e-5 unless a test passes a looser one.
	inline ::testing::AssertionResult vectorNear(Vector const & actual, Vector const & expected, float const epsilon = 1e-5f)
	{
		if (actual.withinEpsilon(expected, epsilon))
			return ::testing::AssertionSuccess();
		return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
			<< epsilon << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
	}

	// The bytes are read from memory; the name appears in the factory's error messages, as the
	// unknown-tag test checks.
	inline std::shared_ptr<DataFileReadInterface> open(std::string const & bytes, char const * const name = "appearance/test.iff")
	{
		return DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
	}

	inline std::string writeToXml(Extent const & extent)
	{
		// Writes into an in-memory writer and returns the printed text, which tests reopen with
		// open to read back or to create again.
		XmlDataFileWriter writer("appearance/written.xml");
		extent.write(writer);
		std::string text;
		writer.print(text);
		return text;
	}

	// Keeps every call that reaches it.
	class RecordingDebugRenderer : public IgnoringDebugRenderer
	{
	public:
		// One recorded call; fields a draw method has no value for are left as an empty box, the
		// zero vector or 0.
		struct Call
		{
			std::string kind;
			PackedArgb colour;
			bool option;
			AxisAlignedBox box;
			Vector position;
			size_t indexCount;
		};

		// Keeps the transform's position rather than the whole transform; tests compare kind,
		// colour, option, box and position.
		void drawBox(Transform const & transform, PackedArgb const colour, bool const option, AxisAlignedBox const & box) override
		{
			calls.push_back(Call{"box", colour, option, box, transform.getPosition(), 0});
		}

		// A sphere is kept as the box from its centre minus the radius to its centre plus the
		// radius on each axis.
		void drawSphere(Transform const & transform, PackedArgb const colour, bool const option, Sphere const & sphere) override
		{
			Vector const reach(sphere.getRadius(), sphere.getRadius(), sphere.getRadius());
			calls.push_back(Call{"sphere", colour, option, AxisAlignedBox(sphere.getCentre() - reach, sphere.getCentre() + reach), transform.getPosition(), 0});
		}

		void drawIndexedTriangleList(Transform const & transform, PackedArgb const colour, bool const option, std::vector<Vector> const &, std::vector<uint16> const & indices) override
		{
			// Only the index count is kept, which the octree drawing test compares node by node.
			calls.push_back(Call{"triangles", colour, option, AxisAlignedBox(), transform.getPosition(), indices.size()});
		}

		void drawCircle3d(PackedArgb const colour, Vector const &, Vector const &, bool const option, float) override
		{
			calls.push_back(Call{"circle", colour, option, AxisAlignedBox(), Vector::zero, 0});
		}

		void drawLine(PackedArgb const colour, bool const option, Vector const &, Vector const &, float) override
		{
			calls.push_back(Call{"line", colour, option, AxisAlignedBox(), Vector::zero, 0});
		}

		// drawText3d has no single option flag, so its call records false.
		void drawText3d(PackedArgb const colour, Vector const &, char const *, bool, bool, bool) override
		{
			calls.push_back(Call{"text", colour, false, AxisAlignedBox(), Vector::zero, 0});
		}

		std::vector<Call> calls;
	};

	// The factory and the four kinds as the engine's set-up installs them.
	class ExtentFactoryFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ConfigFile::install(nullptr, nullptr, "");
			DebugFlags::install();
			EngineExtents::install();
		}

		void TearDown() override
		{
			// ExitChain::run uninstalls the factory, so the next test's SetUp installs it from the
			// start again.
			ExitChain::run();
		}

		// Lives for the whole test, SetUp and TearDown included; tests read the warnings it
		// records.
		ScopedThrowingErrorHandler m_errors;
	};
}

#endif
