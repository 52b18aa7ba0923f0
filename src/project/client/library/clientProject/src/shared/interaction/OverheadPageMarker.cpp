/*
 * Draws a UI page at the screen point above an object: the position is raised by height along
 * world y, culled by the camera, projected, then rendered with the caller's labels.
 */
#include "shared/interaction/OverheadPageMarker.h"

#include "shared/graphics/Camera.h"
#include "shared/math/Sphere.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiPage.h"

#include <string>

void OverheadPageMarker::draw(Object const & owner, float const height, UiPage & page, UiRenderer & renderer, Camera const & camera, UiParameterInterface & labels)
{
	Vector const marker_w = owner.getPosition_w() + Vector(0.0f, height, 0.0f);
	// A zero-radius sphere tests only the point itself; if the projection also fails, nothing is
	// drawn.
	if (!camera.testSphereVisibility_w(Sphere(marker_w, 0.0f)))
		return;
	int x = 0;
	int y = 0;
	if (!camera.project_w(marker_w, x, y))
		return;
	page.render(renderer, labels, Vector2d(static_cast<float>(x), static_cast<float>(y)), false, std::string());
}
