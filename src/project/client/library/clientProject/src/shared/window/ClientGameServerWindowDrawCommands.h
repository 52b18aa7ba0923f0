#ifndef INCLUDED_ClientGameServerWindowDrawCommands_H
#define INCLUDED_ClientGameServerWindowDrawCommands_H

#include "shared/window/ClientGameServerWindow.h"

#include "shared/game/SocialManager.h"
#include "shared/game/SocialManagerFriendsViews.h"

#include "shared/graphics/DrawCommand.h"
#include "shared/graphics/GraphicsUtilities.h"

#include <memory>
#include <vector>

class Shader;
class ShaderTemplate;

// Four bar graphs of the session's latest frame and network figures (debug key
// "renderMetrics"): frames per second, bytes sent and received, and the frame's timing shares.
class ClientGameServerWindow::MetricsDrawCommand : public DrawCommand
{
public:
	explicit MetricsDrawCommand(std::shared_ptr<DynamicData> const & session);

	char const * getName() const override;
	void execute(Graphics::DrawInterface & drawInterface) override;

private:
	void drawGraph(Graphics::DrawInterface & drawInterface, char const * label, int top, std::vector<uint64> const & values, float maximum, bool redUpToMaximum);
	void drawTimingGraph(Graphics::DrawInterface & drawInterface, int top);
	// The background rows, or the frame.
	void addBackground(int top);
	void addFrame(int top);

	std::shared_ptr<DynamicData> const m_session;
	std::vector<GraphicsUtilities::Line2d> m_lines;
};

// The minimap, seen from straight above through the camera the window places: the zone's
// outline and an arrow for each object worth showing, in the colour of what it is.
class ClientGameServerWindow::MinimapDrawCommand : public DrawCommand
{
public:
	MinimapDrawCommand(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	char const * getName() const override;
	void execute(Graphics::DrawInterface & drawInterface) override;

	// Chooses the objects' markers and colours, as an execution does before it draws.
	void collectMarkers();
	// The markers of the last execution.
	std::vector<GraphicsUtilities::Triangle3d> const & getMarkers() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<SocialManager::AllFriendsView> m_friends;
	std::vector<GraphicsUtilities::Triangle3d> m_markers;
	std::vector<GraphicsUtilities::Line3d> m_outline;
};

// A textured ribbon on the ground from the player to its target, with fading ends.
class ClientGameServerWindow::TargetLineDrawCommand : public DrawCommand
{
public:
	// Far targets take longer segments rather than more of them.
	static constexpr int cms_maximumSegments = 1000;

	TargetLineDrawCommand(std::shared_ptr<ShaderTemplate const> const & shaderTemplate, float width, float capLength, float height);

	char const * getName() const override;
	void update(Vector const & playerPosition, Vector const & targetPosition);
	void execute(Graphics::DrawInterface & drawInterface) override;
	// The vertices the next execution writes; none for a target within both caps.
	int getVertexCount() const;

private:
	int getSegmentCount() const;

	std::shared_ptr<Shader> m_shader;
	float const m_width;
	float const m_capLength;
	float const m_height;
	Vector m_start;
	Vector m_direction;
	float m_length;
};

#endif
