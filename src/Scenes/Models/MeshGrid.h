#pragma once

#include <array>

#include "Scenes/Models/MeshBuilder.h"

// A curved surface as rows of points; a closed one joins its last column to its first.
struct MeshBuilder::Grid {
  template <class PointAt>
  Grid(int rows, int columns, bool closed, Vec2 heights, PointAt pointAt)
      : columns(columns), closed(closed), heights(heights), normals(size_t(rows * columns)) {
    points.reserve(normals.size());
    for (int i = 0; i < rows * columns; ++i) points.push_back(pointAt(i / columns, i % columns));
    for (int row = 0; row + 1 < rows; ++row) {
      for (int column = 0; column < CellsAcross(); ++column) {
        const Vec3 normal = CellNormal(row, column);
        for (uint32_t corner : Cell(row, column)) normals[corner] += normal;
      }
    }
  }

  int Rows() const { return int(points.size()) / columns; }
  int CellsAcross() const { return closed ? columns : columns - 1; }

  std::array<uint32_t, 4> Cell(int row, int column) const {
    const auto here = uint32_t(row * columns + column);
    const auto next = uint32_t(row * columns + (column + 1) % columns);
    return {here, next, next + uint32_t(columns), here + uint32_t(columns)};
  }

  Vec3 CellNormal(int row, int column) const {
    const auto [a, b, c, d] = Cell(row, column);
    return glm::cross(points[c] - points[a], points[d] - points[b]);
  }

  int columns;
  bool closed;
  Vec2 heights;  // the foot and top of the whole shape, between which its ink shades
  std::vector<Vec3> points;
  std::vector<Vec3> normals;
};
