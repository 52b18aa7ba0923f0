/*
 * Keeps two tables of camera settings, free and locked, each with one entry per zone type, read
 * from the camera table file. Helpers map between zoom and fraction and step the zoom. install
 * resets every entry to the default, load overwrites the slot named by each record's zone type,
 * and remove resets them again. Lookups never fail: a zone type out of range gets the default
 * entry.
 */
#include "shared/core/CameraTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/graphics/Camera.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/math/Math.h"
#include "shared/resource/VersionedDataFile.h"

#include <array>

namespace CameraTableNamespace
{
	// Sized to the number of zone types, so any valid zone type indexes it directly.
	typedef std::array<CameraTableEntry, CameraTable::cms_numberOfZoneTypes> CameraEntries;

	char const * const cms_cameraTableFileName = "system/camera_table.xml";

	CameraEntries ms_freeEntries;
	CameraEntries ms_lockedEntries;
	// A default-constructed entry, used as the reset value and as the fallback for out-of-range
	// lookups.
	CameraTableEntry const cs_initialCameraEntry;

	// Bounds that a file gives the wrong way round must not make the clamp undefined, as
	// std::clamp's would: here the lower bound is tested first.
	float clampCameraZoom(float const zoom, float const minimum, float const maximum)
	{
		// For example, with bounds 10 and 5 given the wrong way round, a zoom of 7 is below 10 and
		// returns 10.
		return zoom < minimum ? minimum : (zoom > maximum ? maximum : zoom);
	}

	float readCameraAngle(DataFileReadInterface & reader)
	{
		// Angles are stored in the file in degrees and kept in radians.
		return Math::degreesToRadians(reader.readFloat());
	}

	void readCameraEntry(DataFileReadInterface & reader, CameraTableEntry & entry)
	{
		// Fields are read in a fixed order with no per-field tags, so this order must match the
		// file's layout exactly.
		reader.enterForm(makeTag("INFO"));
		reader.enterChunk(makeTag("0000"));
		entry.initialPitch = readCameraAngle(reader);
		entry.minimumPitch = readCameraAngle(reader);
		entry.maximumPitch = readCameraAngle(reader);
		entry.pitchPerPixel = reader.readFloat();
		entry.pitchLocked = reader.readBool();
		entry.reservedAngle = readCameraAngle(reader);
		entry.yawPerPixel = reader.readFloat();
		entry.yawLocked = reader.readBool();
		entry.initialZoom = reader.readFloat();
		entry.minimumZoom = reader.readFloat();
		entry.maximumZoom = reader.readFloat();
		entry.zoomRate = reader.readFloat();
		entry.targetOffset = DataFileUtilities::readVector(reader);
		entry.nearPlane = reader.readFloat();
		entry.farPlane = reader.readFloat();
		entry.reservedFlag = reader.readBool();
		entry.reservedVector = DataFileUtilities::readVector(reader);
		entry.fieldOfView = readCameraAngle(reader);
		// Uses the screen's aspect ratio at load time, for example 1920 / 1080 ≈ 1.78. The derived
		// field of view keeps that aspect until the table is loaded again.
		float const aspectRatio = static_cast<float>(Os::getScreenWidth()) / static_cast<float>(Os::getScreenHeight());
		entry.screenFieldOfView = Camera::convertFieldOfView(entry.fieldOfView, aspectRatio);
		entry.chaseDeadAngle = readCameraAngle(reader);
		entry.chaseFullAngle = readCameraAngle(reader);
		entry.chaseTurnRate = readCameraAngle(reader);
		reader.exitChunk();
		reader.exitForm();
	}

	void readCameraEntries(DataFileReadInterface & reader, Tag const formTag, CameraEntries & entries)
	{
		reader.enterForm(formTag);
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			int const zoneType = reader.readInt8();
			reader.exitChunk();
			// Read even when its zone type is rejected, so the reader moves past the record.
			CameraTableEntry entry;
			readCameraEntry(reader, entry);
			// The zone type is a signed byte, so −128 to 127. A later record for the same zone
			// type overwrites an earlier one.
			if (zoneType >= 0 && zoneType < CameraTable::cms_numberOfZoneTypes)
				entries[static_cast<size_t>(zoneType)] = entry;
			else
				WARNING(true, ("CameraTable: [%s] names zone type %d, outside 0 to %d; its entry is ignored", reader.getFileName().getString(), zoneType, CameraTable::cms_numberOfZoneTypes - 1));
		}
		reader.exitForm();
	}

	void loadCameraTable_0000(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(makeTag("0000"));
		// The free table's form comes before the locked table's form, as the reads require.
		readCameraEntries(reader, makeTag("INFV"), ms_freeEntries);
		readCameraEntries(reader, makeTag("LINV"), ms_lockedEntries);
		reader.exitForm();
	}
}

using namespace CameraTableNamespace;

// Loading waits for the chain: the entries need the screen's size, which is known by then.
void CameraTable::install()
{
	// Reset first, so lookups made before the chain loads the file return default entries.
	remove();
	ProjectInitializeChain::add(load, "CameraTable");
	ExitChain::add(remove, "CameraTable");
}

void CameraTable::load()
{
	VersionedDataFile::load(cms_cameraTableFileName, false, true, makeTag("CAMT"), {makeTag("0000")}, &loadCameraTable_0000);
}

void CameraTable::remove()
{
	ms_freeEntries.fill(cs_initialCameraEntry);
	ms_lockedEntries.fill(cs_initialCameraEntry);
}

CameraTableEntry const & CameraTable::getEntry(uint32 const zoneType, bool const cameraLocked)
{
	// Unsigned, so the single test also rejects any value that was negative before the cast.
	if (zoneType >= static_cast<uint32>(cms_numberOfZoneTypes))
		return cs_initialCameraEntry;
	return cameraLocked ? ms_lockedEntries[zoneType] : ms_freeEntries[zoneType];
}

float CameraTable::getZoomForFraction(CameraTableEntry const & entry, float const fraction)
{
	// Not clamped. For example, with a minimum of 2 and a maximum of 10, a fraction of 0.25 gives
	// 4, and fractions outside 0 to 1 extrapolate.
	return entry.minimumZoom + fraction * (entry.maximumZoom - entry.minimumZoom);
}

float CameraTable::getFractionForZoom(CameraTableEntry const & entry, float const zoom)
{
	// An empty or inverted range returns the midpoint instead of dividing by zero or a negative
	// span.
	if (!(entry.minimumZoom < entry.maximumZoom))
		return 0.5f;
	// For example, with a minimum of 2 and a maximum of 10, a zoom of 12 is clamped to 10 and
	// gives 1, and a zoom of 6 gives 0.5.
	return (clampCameraZoom(zoom, entry.minimumZoom, entry.maximumZoom) - entry.minimumZoom) / (entry.maximumZoom - entry.minimumZoom);
}

float CameraTable::applyZoomDelta(CameraTableEntry const & entry, float const zoom, float const delta)
{
	// For example, a zoom of 5 with a rate of 2 and a delta of −1 gives 3, then is kept within the
	// entry's bounds.
	return clampCameraZoom(zoom + entry.zoomRate * delta, entry.minimumZoom, entry.maximumZoom);
}
