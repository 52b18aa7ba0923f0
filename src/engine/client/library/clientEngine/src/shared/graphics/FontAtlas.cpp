#include "shared/graphics/FontAtlas.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace FontAtlasNamespace
{
	struct Node
	{
		int x0;
		int y0;
		int x1;
		int y1;
		int parent;
		// Both children or none; a node that took a rectangle has both.
		int firstChild;
		// The widest and the highest leaf with room below (or the node itself when it is a
		// leaf): a subtree where either is too small has no leaf to offer a rectangle that
		// takes room. Leaves without area, which only empty glyphs fit, count as 0 × 0.
		int widestLeaf;
		int highestLeaf;
	};

	// The tree of one square: the first leaf in depth-first order, first child before second,
	// that is wide and high enough takes the rectangle at its top-left corner and splits into
	// the strip to its right and the area below. An explicit stack walks the tree, since a
	// long run of empty glyphs makes it as deep as it is long; subtrees that cannot hold the
	// rectangle are skipped, which changes nothing of where it goes.
	class Packer
	{
	public:
		explicit Packer(int const side) :
			m_nodes{Node{0, 0, side, side, -1, -1, side, side}},
			m_stack()
		{
		}

		bool insert(FontAtlas::Size const & size, FontAtlas::Position & position)
		{
			bool const hasArea = size.width > 0 && size.height > 0;
			m_stack.assign(1, 0);
			while (!m_stack.empty())
			{
				int const index = m_stack.back();
				m_stack.pop_back();
				Node const & node = m_nodes[static_cast<size_t>(index)];
				if (hasArea && (node.widestLeaf < size.width || node.highestLeaf < size.height))
					continue;
				if (node.firstChild >= 0)
				{
					m_stack.push_back(node.firstChild + 1);
					m_stack.push_back(node.firstChild);
					continue;
				}
				if (node.x1 - node.x0 < size.width || node.y1 - node.y0 < size.height)
					continue;

				position = FontAtlas::Position{node.x0, node.y0};
				// The split adds nodes, which may move the one referred to.
				split(index, size);
				return true;
			}
			return false;
		}

	private:
		void split(int const index, FontAtlas::Size const & size)
		{
			Node const node = m_nodes[static_cast<size_t>(index)];
			m_nodes[static_cast<size_t>(index)].firstChild = static_cast<int>(m_nodes.size());
			addLeaf(index, node.x0 + size.width, node.y0, node.x1, node.y0 + size.height);
			addLeaf(index, node.x0, node.y0 + size.height, node.x1, node.y1);
			for (int ancestor = index; ancestor >= 0; ancestor = m_nodes[static_cast<size_t>(ancestor)].parent)
			{
				Node & parent = m_nodes[static_cast<size_t>(ancestor)];
				Node const & first = m_nodes[static_cast<size_t>(parent.firstChild)];
				Node const & second = m_nodes[static_cast<size_t>(parent.firstChild + 1)];
				parent.widestLeaf = std::max(first.widestLeaf, second.widestLeaf);
				parent.highestLeaf = std::max(first.highestLeaf, second.highestLeaf);
			}
		}

		void addLeaf(int const parent, int const x0, int const y0, int const x1, int const y1)
		{
			bool const hasArea = x1 > x0 && y1 > y0;
			m_nodes.push_back(Node{x0, y0, x1, y1, parent, -1, hasArea ? x1 - x0 : 0, hasArea ? y1 - y0 : 0});
		}

		std::vector<Node> m_nodes;
		std::vector<int> m_stack;
	};

	int roundUpToPowerOfTwo(int const value)
	{
		int result = 1;
		while (result < value)
			result *= 2;
		return result;
	}

	void writeUint32(uint8 * const destination, uint32 const value)
	{
		destination[0] = static_cast<uint8>(value);
		destination[1] = static_cast<uint8>(value >> 8);
		destination[2] = static_cast<uint8>(value >> 16);
		destination[3] = static_cast<uint8>(value >> 24);
	}
}

using namespace FontAtlasNamespace;

bool FontAtlas::pack(std::vector<Size> const & sizes, int const sideLimit, Layout & layout)
{
	std::vector<size_t> order(sizes.size());
	std::iota(order.begin(), order.end(), size_t(0));
	std::stable_sort(order.begin(), order.end(), [&sizes](size_t const a, size_t const b) { return sizes[a].height > sizes[b].height; });

	// Squares smaller than the largest side or than the total area cannot take everything;
	// starting above them places everything exactly as the doubling from 1 would.
	int largestSide = 1;
	int64 area = 0;
	for (Size const & size : sizes)
	{
		largestSide = std::max(largestSide, std::max(size.width, size.height));
		area += static_cast<int64>(size.width) * size.height;
	}
	if (largestSide > sideLimit)
		return false;
	int firstSide = roundUpToPowerOfTwo(largestSide);
	while (firstSide <= sideLimit && static_cast<int64>(firstSide) * firstSide < area)
		firstSide *= 2;

	layout.positions.assign(sizes.size(), Position{0, 0});
	for (int side = firstSide; side <= sideLimit; side *= 2)
	{
		Packer packer(side);
		bool allPlaced = true;
		int right = 1;
		int bottom = 1;
		for (size_t const index : order)
		{
			Position & position = layout.positions[index];
			if (!packer.insert(sizes[index], position))
			{
				allPlaced = false;
				break;
			}
			right = std::max(right, position.x + sizes[index].width);
			bottom = std::max(bottom, position.y + sizes[index].height);
		}
		if (allPlaced)
		{
			layout.width = roundUpToPowerOfTwo(right);
			layout.height = roundUpToPowerOfTwo(bottom);
			return true;
		}
	}
	return false;
}

std::vector<uint8> FontAtlas::makeImage(Layout const & layout, std::vector<Size> const & sizes, std::vector<uint8> const & coverage)
{
	size_t const width = static_cast<size_t>(layout.width);
	std::vector<uint8> image(cms_ddsHeaderSize + width * static_cast<size_t>(layout.height), 0);

	uint8 * const header = image.data();
	std::memcpy(header, "DDS ", 4);
	writeUint32(header + 4, 124);
	// Caps, height, width and pixel format.
	writeUint32(header + 8, 0x1007);
	writeUint32(header + 12, static_cast<uint32>(layout.height));
	writeUint32(header + 16, static_cast<uint32>(layout.width));
	// The pixel format: alpha only, 8 bits.
	writeUint32(header + 76, 32);
	writeUint32(header + 80, 0x2);
	writeUint32(header + 88, 8);
	writeUint32(header + 104, 0xFF);
	// Caps: a texture with alpha.
	writeUint32(header + 108, 0x1002);

	uint8 * const texels = image.data() + cms_ddsHeaderSize;
	size_t offset = 0;
	for (size_t i = 0; i < sizes.size(); ++i)
	{
		Size const & size = sizes[i];
		Position const & position = layout.positions[i];
		size_t const rowBytes = static_cast<size_t>(size.width);
		for (int row = 0; row < size.height; ++row)
		{
			if (rowBytes)
				std::memcpy(texels + (static_cast<size_t>(position.y) + static_cast<size_t>(row)) * width + static_cast<size_t>(position.x), coverage.data() + offset, rowBytes);
			offset += rowBytes;
		}
	}
	return image;
}
