% blocking.lp -- the blocking problem for clingo. With the graph given as
% facts vertex(1..n) and edge(A, B), and the budget as the constant k:
%
%   clingo bench/blocking.lp graph.lp -c k=K                 the minimum
%   clingo bench/blocking.lp graph.lp -c k=K --opt-mode=optN -q2,2 0
%                                         the minimum and how many sets give it
%
% An answer set is a choice of exactly k blocked vertices among 2..n with
% reach/1 its least fixpoint: the vertices vertex 1 reaches without entering
% a blocked one. reach/1 is a function of block/1, so answer sets and
% blocking sets correspond one to one, and the number of optimal answer sets
% (clingo's "Optimal") is the number of blocking sets of the smallest reach
% count ("Optimization").

k { block(V) : vertex(V), V > 1 } k.
reach(1).
reach(B) :- reach(A), edge(A, B), not block(B).
#minimize { 1, V : reach(V) }.
#show block/1.
