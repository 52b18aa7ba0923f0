/*
 * Builds three draw commands for the game-server window: a metrics panel of four stacked bar
 * graphs fed from the session's histories, a minimap that outlines revealed segments and places a
 * coloured arrow over each chosen object, and a target-line ribbon. Each command gathers its
 * geometry into member vectors or a vertex buffer during execute, sets a shader, then draws. The
 * minimap rebuilds its markers on each execution through collectMarkers, so getMarkers returns
 * whatever the last execute or direct collectMarkers call produced. The target line needs update
 * to set its start, direction and length before execute can draw it.
 */
#include "shared/window/ClientGameServerWindowDrawCommands.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/property/MinimapDisplayPropertyTemplate.h"
#include "shared/quest/ClientQuestProviderProperty.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/TargetabilityEvents.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace ClientGameServerWindowDrawCommandsNamespace
{
	// Opaque white is the colour argument handed to every setShader call in this file, including
	// the target line's own shader.
	FloatArgb const cms_opaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);

	// Packed as alpha, red, green, blue, and all of these are fully opaque.
	PackedArgb const cms_black(0xFF000000u);
	PackedArgb const cms_blue(0xFF0000FFu);
	PackedArgb const cms_green(0xFF00FF00u);
	PackedArgb const cms_red(0xFFFF0000u);
	PackedArgb const cms_white(0xFFFFFFFFu);
	PackedArgb const cms_yellow(0xFFFFFF00u);

	// The graph layout is in pixels: each graph is 200 wide and 50 tall starting at x 280, and
	// bars are 2 wide, so a graph has room for 100 bars.
	int const cms_graphLeft = 280;
	int const cms_graphWidth = 200;
	int const cms_graphHeight = 50;
	int const cms_barWidth = 2;
	// These are full-scale values. A frame rate of 15 or a byte count of 1024 reaches the graph's
	// top, and larger values are clamped there.
	float const cms_fpsMaximum = 15.0f;
	float const cms_bytesMaximum = 1024.0f;

	// The least alpha of the minimap's markers.
	uint8 const cms_minimumMarkerAlpha = 64;

	// Clamps to the range 0 to 1, so bar heights never leave the graph.
	float clampUnit(float const value)
	{
		return std::min(std::max(value, 0.0f), 1.0f);
	}

	// Keeps the colour's red, green and blue and replaces only its alpha.
	PackedArgb withAlpha(PackedArgb const & color, uint8 const alpha)
	{
		return PackedArgb(alpha, color.getR(), color.getG(), color.getB());
	}

	// A bar two pixels wide standing on the bottom edge up to the height.
	void addBar(std::vector<GraphicsUtilities::Line2d> & lines, PackedArgb const & color, int const x, float const bottom, float const height)
	{
		// One vertical line per pixel column of the bar. Y grows downward here, so the bar's top
		// is bottom minus height.
		for (int column = 0; column < cms_barWidth; ++column)
		{
			float const lineX = static_cast<float>(x + column);
			lines.emplace_back(color, lineX, bottom, lineX, bottom - height);
		}
	}

	void setShader(Graphics::DrawInterface & drawInterface, std::shared_ptr<Shader> const & shader)
	{
		drawInterface.setShader(shader, 0, cms_opaqueWhite);
	}

	CrcString const & unusableCategory()
	{
		// Built once on first call and then reused. Objects carrying an ability effect of this
		// category get no marker.
		static CrcString const category("_unusable");
		return category;
	}

	// Property template tags. An object whose template has both gets the trigger-conversation
	// colour.
	Tag const cms_triggerTag = makeTag("TRIP");
	Tag const cms_conversationTag = makeTag("CVNP");
}

using namespace ClientGameServerWindowDrawCommandsNamespace;

// ======================================================================

ClientGameServerWindow::MetricsDrawCommand::MetricsDrawCommand(std::shared_ptr<DynamicData> const & session) :
	DrawCommand(),
	m_session(session),
	m_lines()
{
}

char const * ClientGameServerWindow::MetricsDrawCommand::getName() const
{
	return "ClientGameServerWindow::MetricsDrawCommand";
}

void ClientGameServerWindow::MetricsDrawCommand::execute(Graphics::DrawInterface & drawInterface)
{
	// Graphs stack downward 50 pixels apart: frame rate at 0, sent at 50, received at 100 and
	// timing at 150. The frame-rate graph is red while at or under its maximum, and the byte
	// graphs are red while over it.
	drawGraph(drawInterface, "Fps", 0, m_session->getFrameRateHistory(), cms_fpsMaximum, true);
	drawGraph(drawInterface, "Sent", cms_graphHeight, m_session->getBytesSentHistory(), cms_bytesMaximum, false);
	drawGraph(drawInterface, "Received", 2 * cms_graphHeight, m_session->getBytesReceivedHistory(), cms_bytesMaximum, false);
	drawTimingGraph(drawInterface, 3 * cms_graphHeight);
}

void ClientGameServerWindow::MetricsDrawCommand::addBackground(int const top)
{
	// Fills the graph's rectangle with one black horizontal line per pixel row, 50 in all.
	for (int row = 0; row < cms_graphHeight; ++row)
	{
		float const y = static_cast<float>(top + row);
		m_lines.emplace_back(cms_black, static_cast<float>(cms_graphLeft), y, static_cast<float>(cms_graphLeft + cms_graphWidth), y);
	}
}

void ClientGameServerWindow::MetricsDrawCommand::addFrame(int const top)
{
	float const left = static_cast<float>(cms_graphLeft);
	float const right = static_cast<float>(cms_graphLeft + cms_graphWidth);
	float const upper = static_cast<float>(top);
	float const lower = static_cast<float>(top + cms_graphHeight);
	// The outline is added after the bars, so it is drawn over them in the same draw call.
	m_lines.emplace_back(cms_white, left, upper, right, upper);
	m_lines.emplace_back(cms_white, right, upper, right, lower);
	m_lines.emplace_back(cms_white, right, lower, left, lower);
	m_lines.emplace_back(cms_white, left, lower, left, upper);
}

void ClientGameServerWindow::MetricsDrawCommand::drawGraph(Graphics::DrawInterface & drawInterface, char const * const label, int const top, std::vector<uint64> const & values, float const maximum, bool const redUpToMaximum)
{
	// m_lines is reused for every graph, so it is cleared first. Background, bars and frame then
	// go out in one line draw.
	m_lines.clear();
	addBackground(top);
	float const bottom = static_cast<float>(top + cms_graphHeight);
	// The history holds at most as many samples as the graph has bars; the latest ones count.
	size_t const first = values.size() > DynamicData::cms_historyLength ? values.size() - DynamicData::cms_historyLength : 0;
	for (size_t i = first; i < values.size(); ++i)
	{
		float const value = static_cast<float>(values[i]);
		bool const within = value <= maximum;
		// For example, a byte count of 2048 exceeds 1024, so within is false. That matches
		// redUpToMaximum, so the bar is red, at full height because 2048/1024 clamps to 1.
		PackedArgb const & color = within == redUpToMaximum ? cms_red : cms_green;
		// Bar number i-first sits 2*(i-first) pixels right of the graph's left edge.
		addBar(m_lines, color, cms_graphLeft + cms_barWidth * static_cast<int>(i - first), bottom, static_cast<float>(cms_graphHeight) * clampUnit(value / maximum));
	}
	addFrame(top);
	setShader(drawInterface, ShaderTemplateList::get2dColorShader());
	GraphicsUtilities::drawLine2dVector(drawInterface, m_lines);

	std::shared_ptr<Font> const & font = FontList::getDefaultFont();
	// The label shows only the newest sample, and it is skipped when the history is empty or no
	// default font exists.
	if (!values.empty() && font)
	{
		char text[64];
		snprintf(text, sizeof(text), "%s: %zd", label, static_cast<ssize_t>(values.back()));
		font->drawText(drawInterface, text, cms_white, false, cms_black, static_cast<float>(cms_graphLeft + 1), static_cast<float>(top + 1));
	}
}

void ClientGameServerWindow::MetricsDrawCommand::drawTimingGraph(Graphics::DrawInterface & drawInterface, int const top)
{
	m_lines.clear();
	addBackground(top);
	float const bottom = static_cast<float>(top + cms_graphHeight);
	float const height = static_cast<float>(cms_graphHeight);
	std::vector<std::array<float, 3>> const & samples = m_session->getFrameTimeHistory();
	size_t const first = samples.size() > DynamicData::cms_historyLength ? samples.size() - DynamicData::cms_historyLength : 0;
	for (size_t i = first; i < samples.size(); ++i)
	{
		std::array<float, 3> const & sample = samples[i];
		// The first entry is the divisor for the other two. Samples where it is not positive, or
		// is NaN, are skipped before any division.
		if (!(sample[0] > 0.0f))
			continue;
		int const x = cms_graphLeft + cms_barWidth * static_cast<int>(i - first);
		// For example, a sample {20, 5, 10} gives 50*0.25 = 12.5 pixels of yellow with 50*0.5 = 25
		// pixels of blue stacked on top.
		float const firstShare = height * clampUnit(sample[1] / sample[0]);
		float const secondShare = height * clampUnit(sample[2] / sample[0]);
		addBar(m_lines, cms_yellow, x, bottom, firstShare);
		addBar(m_lines, cms_blue, x, bottom - firstShare, secondShare);
	}
	addFrame(top);
	setShader(drawInterface, ShaderTemplateList::get2dColorShader());
	GraphicsUtilities::drawLine2dVector(drawInterface, m_lines);
}

// ======================================================================

ClientGameServerWindow::MinimapDrawCommand::MinimapDrawCommand(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	DrawCommand(),
	m_staticData(staticData),
	m_session(session),
	m_friends(session->getSocialManager() ? std::make_shared<SocialManager::AllFriendsView>(*session->getSocialManager()) : nullptr),
	m_markers(),
	m_outline()
{
}

char const * ClientGameServerWindow::MinimapDrawCommand::getName() const
{
	return "ClientGameServerWindow::MinimapDrawCommand";
}

std::vector<GraphicsUtilities::Triangle3d> const & ClientGameServerWindow::MinimapDrawCommand::getMarkers() const
{
	return m_markers;
}

void ClientGameServerWindow::MinimapDrawCommand::execute(Graphics::DrawInterface & drawInterface)
{
	// Outline lines are rebuilt from the session's revealed segments on each execution, so newly
	// revealed segments show on the next one.
	m_outline.clear();
	for (DynamicData::MinimapSegment const & segment : m_session->getRevealedMinimapSegments())
		m_outline.emplace_back(segment.color, segment.start, segment.end);
	if (!m_outline.empty())
	{
		// The shader is set again before the markers because the outline draw, and its setShader,
		// are skipped when nothing is revealed.
		setShader(drawInterface, ShaderTemplateList::get3dColorShader());
		GraphicsUtilities::drawLine3dVector(drawInterface, m_outline);
	}
	collectMarkers();
	if (!m_markers.empty())
	{
		setShader(drawInterface, ShaderTemplateList::get3dColorShader());
		GraphicsUtilities::drawTriangleVector(drawInterface, m_markers);
	}
}

void ClientGameServerWindow::MinimapDrawCommand::collectMarkers()
{
	m_markers.clear();
	// Markers never drop below alpha 64. With a minimap colour alpha of 20 they use 64, and with
	// 200 they use 200.
	uint8 const alpha = std::max(m_session->getMinimapColor().getA(), cms_minimumMarkerAlpha);
	// All eight configured colours keep their own RGB but share the one alpha. Colour 1 marks the
	// current target, 2 other creatures, 3 trigger-conversation objects, 4 friends, 5 team mates,
	// 6 guild mates, 7 offered quests and 8 quests ready to turn in.
	PackedArgb const targetColor = withAlpha(ClientGameConfig::getMinimapColor1(), alpha);
	PackedArgb const creatureColor = withAlpha(ClientGameConfig::getMinimapColor2(), alpha);
	PackedArgb const triggerConversationColor = withAlpha(ClientGameConfig::getMinimapColor3(), alpha);
	PackedArgb const friendColor = withAlpha(ClientGameConfig::getMinimapColor4(), alpha);
	PackedArgb const teamMateColor = withAlpha(ClientGameConfig::getMinimapColor5(), alpha);
	PackedArgb const guildMateColor = withAlpha(ClientGameConfig::getMinimapColor6(), alpha);
	PackedArgb const questOfferedColor = withAlpha(ClientGameConfig::getMinimapColor7(), alpha);
	PackedArgb const questReadyColor = withAlpha(ClientGameConfig::getMinimapColor8(), alpha);

	std::shared_ptr<Object> const player = m_session->getPlayer();
	// Without a player, the target id stays 0 and the team and guild name stay empty. An empty
	// guild name turns guild-mate colouring off.
	uint32 targetId = 0;
	CrcString team;
	std::string guildName;
	if (player)
	{
		targetId = GetAbilityTargetQuery::ask(*player, 0);
		team = GetTeamQuery::query(*player, CrcString());
		if (PlayerProperty const * const playerProperty = PlayerProperty::find(*player))
			guildName = playerProperty->getGuildName();
	}
	// The friend list is refreshed once per collection, before the per-object lookups read it.
	if (m_friends)
		m_friends->refresh();

	// Entries 2 and 3 are the marker's width and length. Without static data they are zero, and
	// every triangle collapses to the object's position.
	std::array<float, 4> const minimapValues = m_staticData ? m_staticData->getMinimapValues() : std::array<float, 4>{};
	float const halfWidth = minimapValues[2] / 2.0f;
	float const halfLength = minimapValues[3] / 2.0f;
	for (auto const & entry : m_session->getObjectsById())
	{
		Object & object = *entry.second;
		PackedArgb color;
		bool chosen = false;
		std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
		// Player objects are handled first. The local player and anyone whose team differs are
		// skipped. Others are coloured as a friend, else as a guild mate when both share the same
		// non-empty guild, else as a team mate.
		if (object.getProperty(PlayerProperty::getPropertyClassId()))
		{
			if ((player && object.getNetworkId() == player->getNetworkId()) || GetTeamQuery::query(object, CrcString()) != team)
				continue;
			UniqueId const & id = GetCharacterIdQuery::query(object, UniqueId());
			// Friends are matched by character id with a linear scan of the refreshed list for
			// each player object.
			bool const isFriend = m_friends && std::any_of(m_friends->getList().begin(), m_friends->getList().end(), [&id](SocialManager::FriendData const & data) { return data.id == id; });
			PlayerProperty const * const playerProperty = PlayerProperty::find(object);
			if (isFriend)
				color = friendColor;
			else if (!guildName.empty() && playerProperty && playerProperty->getGuildName() == guildName)
				color = guildMateColor;
			else
				color = teamMateColor;
			chosen = true;
		}
		else if (ClientQuestProviderProperty const * const provider = ClientQuestProviderProperty::find(object); provider && (provider->isReadyToTurnIn() || provider->isOfferingQuest()))
		{
			// An object that is both ready to turn in and offering a quest takes the ready colour.
			color = provider->isReadyToTurnIn() ? questReadyColor : questOfferedColor;
			chosen = true;
		}
		// Unchosen objects try, in order, the template's minimap display property, then the
		// trigger-and-conversation tag pair, then targetable AI. Anything else gets no marker.
		if (!chosen)
		{
			std::shared_ptr<PropertyTemplate const> const display = objectTemplate ? objectTemplate->getPropertyTemplate(MinimapDisplayPropertyTemplate::cms_tag) : nullptr;
			if (MinimapDisplayPropertyTemplate const * const minimap = dynamic_cast<MinimapDisplayPropertyTemplate const *>(display.get()))
			{
				// A hidden display property, or an unusable-category effect on the object, skips
				// the object outright rather than falling to the later cases.
				if (minimap->isHidden() || AbilityEffectInterface::hasAbilityEffectCategory(object, unusableCategory()))
					continue;
				color = withAlpha(minimap->getColor(), alpha);
			}
			else if (objectTemplate && objectTemplate->getPropertyTemplate(cms_triggerTag) && objectTemplate->getPropertyTemplate(cms_conversationTag))
				color = triggerConversationColor;
			else if ((object.getProperty(SessionPropertyIds::getAiProperty()) || object.getProperty(SessionPropertyIds::getAiBehaviorProperty()))
				&& IsTargetableByObjectQuery::ask(object, true, player.get(), 1))
				color = static_cast<uint32>(object.getNetworkId()) == targetId ? targetColor : creatureColor;
			else
				continue;
		}

		// The arrow points along the object's local +z. For width 4 and length 6, the corners are
		// (0,0,3), (-2,0,-3) and (2,0,-3) before the object's transform moves them into world
		// space.
		Transform const & objectToWorld = object.getTransform_o2w();
		GraphicsUtilities::Triangle3d & marker = m_markers.emplace_back();
		marker.color = color;
		marker.corners[0] = objectToWorld.rotateTranslate_l2p(Vector(0.0f, 0.0f, halfLength));
		marker.corners[1] = objectToWorld.rotateTranslate_l2p(Vector(-halfWidth, 0.0f, -halfLength));
		marker.corners[2] = objectToWorld.rotateTranslate_l2p(Vector(halfWidth, 0.0f, -halfLength));
	}
}

// ======================================================================

ClientGameServerWindow::TargetLineDrawCommand::TargetLineDrawCommand(std::shared_ptr<ShaderTemplate const> const & shaderTemplate, float const width, float const capLength, float const height) :
	DrawCommand(),
	m_shader(shaderTemplate ? shaderTemplate->createShader() : nullptr),
	m_width(width),
	m_capLength(capLength),
	m_height(height),
	m_start(),
	m_direction(),
	m_length(0.0f)
{
}

char const * ClientGameServerWindow::TargetLineDrawCommand::getName() const
{
	return "targetline";
}

void ClientGameServerWindow::TargetLineDrawCommand::update(Vector const & playerPosition, Vector const & targetPosition)
{
	// The ribbon starts m_height above the player. The direction is made unit length unless the
	// two positions coincide; then it stays unnormalised and the length is 0.
	m_start = playerPosition + Vector(0.0f, m_height, 0.0f);
	m_direction = targetPosition - playerPosition;
	m_length = m_direction.magnitude();
	if (m_length > 0.0f)
		m_direction = m_direction * (1.0f / m_length);
}

int ClientGameServerWindow::TargetLineDrawCommand::getSegmentCount() const
{
	// Segments cover the stretch between the two caps, about one per 4 units, up to
	// cms_maximumSegments. For example, length 20 with caps of 2 leaves 16, giving 4 segments of
	// 4; length 21 leaves 17, giving 5 segments of 3.4.
	float const middle = m_length - 2.0f * m_capLength;
	return std::min(static_cast<int>(std::ceil(middle / 4.0f)), cms_maximumSegments);
}

int ClientGameServerWindow::TargetLineDrawCommand::getVertexCount() const
{
	// Nothing is drawn unless the length exceeds both caps, which also keeps the segment count at
	// least 1. Each segment is two triangles and each cap one, so 4 segments need 6*4+6 = 30
	// vertices.
	if (!(m_length > 2.0f * m_capLength))
		return 0;
	return 6 * getSegmentCount() + 6;
}

void ClientGameServerWindow::TargetLineDrawCommand::execute(Graphics::DrawInterface & drawInterface)
{
	int const vertexCount = getVertexCount();
	if (vertexCount == 0 || !m_shader)
		return;
	int const segments = getSegmentCount();
	float const middle = m_length - 2.0f * m_capLength;
	float const segmentLength = middle / static_cast<float>(segments);
	// This is the horizontal perpendicular of the direction, scaled to half the width, so the
	// ribbon lies flat in the x-z plane.
	Vector const side = Vector(-m_direction.z, 0.0f, m_direction.x) * (m_width / 2.0f);
	// The two tips use this fully transparent white, so the ends fade out.
	PackedArgb const clear(0x00FFFFFFu);

	std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(VertexBufferFormat(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2));
	// When the fetched buffer cannot hold the vertices, nothing is drawn this time.
	if (vertexCount > buffer->getMaximumNumberOfVertices())
		return;
	{
		// This block ends the stream's lifetime before the buffer is unlocked below.
		VertexBufferWriteStream stream = buffer->lock(0, vertexCount);
		auto write = [&stream](Vector const & position, PackedArgb const & color, float const u, float const v) {
			stream.setPosition(position);
			stream.setColor(color);
			stream.setTextureCoordinates(0, u, v);
			stream.advance();
		};
		Vector const capEnd = m_start + m_direction * m_capLength;
		// The start cap is one triangle, from the transparent tip to a white edge one cap length
		// along.
		write(m_start, clear, 0.5f, 0.0f);
		write(capEnd - side, cms_white, 1.0f, m_capLength);
		write(capEnd + side, cms_white, 0.0f, m_capLength);

		float from = m_capLength;
		for (int segment = 0; segment < segments; ++segment)
		{
			float const to = from + segmentLength;
			// v is the texture coordinate along the ribbon. It is taken modulo 1 at each segment
			// start, while each segment spans segmentLength of texture. For example, from 2.0
			// gives v 0 and from 5.4 gives v 0.4.
			float const v = std::fmod(from, 1.0f);
			Vector const near = m_start + m_direction * from;
			Vector const far = m_start + m_direction * to;
			// Two triangles per segment split the near-far quad along the diagonal from near minus
			// side to far plus side.
			write(near + side, cms_white, 0.0f, v);
			write(near - side, cms_white, 1.0f, v);
			write(far + side, cms_white, 0.0f, v + segmentLength);
			write(far + side, cms_white, 0.0f, v + segmentLength);
			write(near - side, cms_white, 1.0f, v);
			write(far - side, cms_white, 1.0f, v + segmentLength);
			from = to;
		}

		// The end cap mirrors the start: a white edge one cap length before the target and a
		// transparent tip at the full length.
		float const end = m_length - m_capLength;
		float const v = std::fmod(end, 1.0f);
		Vector const endPoint = m_start + m_direction * end;
		write(endPoint + side, cms_white, 0.0f, v);
		write(endPoint - side, cms_white, 1.0f, v);
		write(m_start + m_direction * m_length, clear, 0.5f, v + m_capLength);
	}
	buffer->unlock();
	// The object transform is identity because the vertices are already written in world space.
	drawInterface.setObjectTransform(Transform::identity, Vector(1.0f, 1.0f, 1.0f), Vector(), AxisAlignedBox(Vector(-0.5f, -0.5f, -0.5f), Vector(0.5f, 0.5f, 0.5f)));
	drawInterface.setShader(m_shader, 0, cms_opaqueWhite);
	drawInterface.setVertexBuffer(*buffer);
	drawInterface.drawTriangleList();
}
