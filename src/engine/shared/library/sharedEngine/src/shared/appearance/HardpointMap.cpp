/*
 * Reads, keeps, looks up, writes and debug-draws named hardpoint transforms in a map keyed by
 * name. load feeds each record through addHardpoint, so when a file repeats a name, the first
 * record wins. findHardpoint filters each entry by its type against Os::isClient. write always
 * emits version "0002", whatever version was read.
 */
#include "shared/appearance/HardpointMap.h"

#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/graphics/DebugDraw.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/PackedArgb.h"

#include <cstdio>

namespace HardpointMapNamespace
{
	Tag const cms_hardpointMapTag = makeTag("HPMP");
	Tag const cms_hardpointMapVersion0001 = makeTag("0001");
	Tag const cms_hardpointMapVersion0002 = makeTag("0002");
	Tag const cms_hardpointMapDataTag = makeTag("DATA");

	char const * getHardpointTypeName(int32 const type)
	{
		// Any type other than client or server is labelled shared, including a value outside the
		// enum that was read from a file.
		switch (type)
		{
		case HardpointMap::T_client:
			return "client";
		case HardpointMap::T_server:
			return "server";
		default:
			return "shared";
		}
	}
}

using namespace HardpointMapNamespace;

std::shared_ptr<HardpointMap> HardpointMap::create(DataFileReadInterface & reader)
{
	// The current tag is only compared, not entered, so a reader at some other block is left where
	// it was.
	if (reader.getCurrentTag() != cms_hardpointMapTag)
		return std::shared_ptr<HardpointMap>();
	return std::make_shared<HardpointMap>(reader);
}

HardpointMap::HardpointMap() :
	m_hardpoints()
{
}

HardpointMap::HardpointMap(DataFileReadInterface & reader) :
	m_hardpoints()
{
	load(reader);
}

void HardpointMap::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_hardpointMapTag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_hardpointMapVersion0001 && version != cms_hardpointMapVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	reader.enterChunk(cms_hardpointMapDataTag);

	// Nothing is allocated from the count: a count beyond the chunk's bytes runs out of data
	// and the reader reports the malformed file.
	int32 const count = reader.readInt32();
	for (int32 i = 0; i < count; ++i)
	{
		// The byte is widened and kept as it is; a type other than 0, 1 or 2 is stored, but
		// findHardpoint never returns it.
		int32 const type = reader.readInt8();
		CrcString name;
		reader.readString(name);
		// Only "0002" uses the full transform layout; "0001", and any unknown version that was
		// only reported, is read as a position and a rotation.
		Transform const transform = version == cms_hardpointMapVersion0002 ? DataFileUtilities::readTransform(reader) : DataFileUtilities::readTransformAsPositionAndRotation(reader);
		addHardpoint(type, name, transform);
	}

	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

bool HardpointMap::isEmpty() const
{
	return m_hardpoints.empty();
}

void HardpointMap::addHardpoint(int32 const type, CrcString const & name, Transform const & transform)
{
	// The check comes before make_shared, so a duplicate name costs no allocation.
	if (m_hardpoints.find(name) != m_hardpoints.end())
		return;
	m_hardpoints.emplace(name, std::make_shared<Hardpoint>(Hardpoint{type, name, transform}));
}

Transform const * HardpointMap::findHardpoint(CrcString const & name) const
{
	auto const found = m_hardpoints.find(name);
	if (found == m_hardpoints.end())
		return nullptr;

	Hardpoint const & hardpoint = *found->second;
	switch (hardpoint.type)
	{
	case T_shared:
		return &hardpoint.transform;
	case T_client:
		// A client hardpoint exists only where Os::isClient is true and a server one only where it
		// is false, so asking for a server hardpoint in the client gives null.
		return Os::isClient() ? &hardpoint.transform : nullptr;
	case T_server:
		return Os::isClient() ? nullptr : &hardpoint.transform;
	default:
		return nullptr;
	}
}

void HardpointMap::getHardpointNames(std::vector<CrcString> & names) const
{
	for (auto const & entry : m_hardpoints)
		names.push_back(entry.first);
}

void HardpointMap::write(DataFileWriteInterface & writer) const
{
	if (m_hardpoints.empty())
		return;

	writer.insertForm(cms_hardpointMapTag);
	writer.insertForm(cms_hardpointMapVersion0002);
	writer.insertChunk(cms_hardpointMapDataTag);
	// The count is the map's size, which already has duplicates removed, so it matches the records
	// written.
	writer.writeInt32(static_cast<int32>(m_hardpoints.size()), nullptr);
	for (auto const & entry : m_hardpoints)
	{
		Hardpoint const * const hardpoint = entry.second.get();
		writer.writeInt8(static_cast<int8>(hardpoint->type), "type (0=shared, 1=client, 2=server)");
		writer.writeString(hardpoint->name, "name");
		DataFileUtilities::writeTransform(writer, hardpoint->transform, "transform");
	}
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void HardpointMap::debugDraw(Transform const & transform_o2w, char const * const ownerLabel) const
{
	if (!DebugDraw::isEnabled())
		return;

	for (auto const & entry : m_hardpoints)
	{
		Hardpoint const & hardpoint = *entry.second;
		// The world frame of each hardpoint is the owner's transform times the hardpoint's local
		// one.
		Transform const transform_h2w = transform_o2w.multiply(hardpoint.transform);
		DebugRenderer::drawFrame(transform_h2w, true, DebugDraw::getScale());

		char label[256];
		// snprintf cuts the label to fit the 256-byte buffer, and a null owner label prints as
		// "[]".
		snprintf(label, sizeof(label), "[%s] %s (%s)", ownerLabel ? ownerLabel : "", hardpoint.name.getString(), getHardpointTypeName(hardpoint.type));
		DebugRenderer::drawText3d(PackedArgb::yellow, transform_h2w.getPosition(), label, true, true, false);
	}
}
