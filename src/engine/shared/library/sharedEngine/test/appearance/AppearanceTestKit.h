#ifndef INCLUDED_AppearanceTestKit_H
#define INCLUDED_AppearanceTestKit_H

// Hand-written appearance files (the shared form "APPR" with its extents and hardpoints,
// redirect files) and a fixture of the engine over a data kit with the test kind bound.

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/DebugFlags.h"
#include "shared/math/Vector.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestAppearances.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AppearanceTestKit
{
	inline DataFileBuilder & vector(DataFileBuilder & file, Vector const & v)
	{
		return file.f32(v.x).f32(v.y).f32(v.z);
	}

	inline DataFileBuilder & nullExtent(DataFileBuilder & file)
	{
		return file.form("NULL").end();
	}

	inline DataFileBuilder & sphereExtent(DataFileBuilder & file, Vector const & centre, float const radius)
	{
		file.form("SPHE").chunk("0000");
		return vector(file, centre).f32(radius).end().end();
	}

	inline DataFileBuilder & boxExtent(DataFileBuilder & file, Vector const & min, Vector const & max)
	{
		file.form("BOXE").chunk("0000");
		vector(file, min);
		vector(file, max);
		vector(file, (min + max) * 0.5f);
		return file.f32((max - min).magnitude() * 0.5f).end().end();
	}

	// One triangle in the x-z plane.
	inline DataFileBuilder & triangleExtent(DataFileBuilder & file)
	{
		file.form("INDE").form("0000").form("INDE").form("0000").chunk("POSA").i32(3);
		vector(file, Vector(0.0f, 0.0f, 0.0f));
		vector(file, Vector(0.0f, 0.0f, 1.0f));
		vector(file, Vector(1.0f, 0.0f, 0.0f));
		file.end().chunk("INDA").i32(3).i32(0).i32(1).i32(2).end().end().end();
		file.chunk("0000");
		vector(file, Vector(0.0f, 0.0f, 0.0f));
		vector(file, Vector(1.0f, 0.0f, 1.0f));
		vector(file, Vector(0.5f, 0.0f, 0.5f));
		return file.f32(0.75f).end().end().end();
	}

	// The shared form's head: FORM "APPR" > FORM "0000" > CHUNK "SRC ". The caller adds the
	// three extents and the optional hardpoint map, then closes the two forms.
	inline DataFileBuilder & sharedFormHead(DataFileBuilder & file, char const * const version = "0000")
	{
		return file.form("APPR").form(version).chunk("SRC ").str("source/test.max").end();
	}

	// A "0001" hardpoint map of one shared hardpoint at the position, unrotated.
	inline DataFileBuilder & hardpointMap(DataFileBuilder & file, char const * const name, Vector const & position)
	{
		file.form("HPMP").form("0001").chunk("DATA").i32(1).i8(0).str(name);
		vector(file, position);
		return file.f32(0.0f).f32(0.0f).f32(0.0f).f32(1.0f).end().end().end();
	}

	// A file of the test kind with a sphere render extent (and no other) and, when named, one hardpoint.
	inline std::string sphereFile(float const radius, char const * const hardpoint = nullptr)
	{
		DataFileBuilder file;
		file.form("TAPP");
		sharedFormHead(file);
		sphereExtent(file, Vector(0.0f, 1.0f, 0.0f), radius);
		nullExtent(file);
		nullExtent(file);
		if (hardpoint)
			hardpointMap(file, hardpoint, Vector(0.0f, 2.0f, 0.0f));
		return file.end().end().end().toIff();
	}

	inline std::string redirectFile(std::string const & target, char const * const version = "0000")
	{
		DataFileBuilder file;
		file.form("REDI");
		if (std::string(version) == "0000")
			file.form("0000").chunk("NAME").str(target).end().end();
		else
			file.chunk(version).str(target).end();
		return file.end().toIff();
	}

	// The index of the debug flag of that name, or -1.
	inline int findFlag(std::string const & name)
	{
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
				return i;
		return -1;
	}

	inline void setFlag(std::string const & name, bool const value)
	{
		int const index = findFlag(name);
		ASSERT_GE(index, 0) << "no flag " << name;
		DebugFlags::setFlagValue(index, value);
	}

	// The warnings given, without the place in the code that gave them.
	inline std::vector<std::string> warningTexts(ScopedThrowingErrorHandler const & errors)
	{
		std::vector<std::string> texts;
		for (std::string const & warning : errors.warnings())
		{
			size_t const start = warning.find("WARNING ");
			texts.push_back(start == std::string::npos ? warning : warning.substr(start + 8));
		}
		return texts;
	}

	// The engine over a data kit that holds no default appearance, with the test kind bound.
	class AppearanceTest : public ::testing::Test
	{
	protected:
		// The starter kit's default appearance is a mesh, a kind this engine does not bind.
		AppearanceTest()
		{
			m_kit.removeFile("appearance/defaultappearance.apt");
		}

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		void install(std::string const & configuration = std::string())
		{
			m_kit.installEngine(SetupSharedEngine::Data(), configuration);
			SharedFormTestAppearanceTemplate::bind();
		}

		void write(std::string const & fileName, std::string const & contents)
		{
			m_kit.writeFile(fileName, contents);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
