#ifndef INCLUDED_ShaderPrimitiveSorter_H
#define INCLUDED_ShaderPrimitiveSorter_H

#include <memory>
#include <string>

class Frustum;
class Object;
class RenderInterface;

// Holds the objects of one layer of a graphics world and draws them for a camera. Objects
// come and go through the world's object notifications.
class ShaderPrimitiveSorter
{
public:
	explicit ShaderPrimitiveSorter(std::string const & name);
	virtual ~ShaderPrimitiveSorter();
	ShaderPrimitiveSorter(ShaderPrimitiveSorter const &) = delete;
	ShaderPrimitiveSorter & operator=(ShaderPrimitiveSorter const &) = delete;

	virtual void addObject(std::shared_ptr<Object> const & object) = 0;
	virtual void removeObject(std::shared_ptr<Object> const & object) = 0;
	virtual void draw(RenderInterface & renderInterface, std::shared_ptr<Frustum const> const & frustum) = 0;

	std::string const & getName() const;

private:
	std::string const m_name;
};

#endif
